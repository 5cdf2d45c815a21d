#pragma once
// Builds a flat strip along a polyline, its width and colour running from
// the first point to the last.

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;

// Without an eye the strip lies in the x-y plane (widened across its
// x-y direction); with one each segment turns its face to the eye.
void AppendLineStrip(DrawBatch& batch, const std::vector<Vector3>& points, float startWidth, float endWidth,
                     const Color& startColor, const Color& endColor, bool loop = false,
                     std::optional<Vector3> eye = std::nullopt);

// The eye lines face under `camera`: its position when it is a perspective
// camera, none otherwise.
std::optional<Vector3> LineFacingEye(const Camera& camera);

}  // namespace engine
