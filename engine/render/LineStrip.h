#pragma once
// Builds a flat strip along a polyline, its width and colour running from
// the first point to the last.

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

void AppendLineStrip(DrawBatch& batch, const std::vector<Vector3>& points, float startWidth, float endWidth,
                     const Color& startColor, const Color& endColor, bool loop = false);

}  // namespace engine
