#pragma once
// Painter's order for a perspective view: the triangles of the batches
// that share a sorting layer and order are clipped to the view between its
// near and far planes and drawn farthest first, whatever batch they came
// from.

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// The triangles of `batches` (world space) cut to the part whose distance
// along the view (`view`: world to a view looking along -z) lies in
// [nearPlane, farPlane], as batches in drawing order: by sorting layer,
// then order, then farthest triangle first (equal distances keep the order
// they had). Each out batch holds consecutive triangles of one texture,
// blend and culling; its `depth` is the distance of its first triangle.
std::vector<DrawBatch> DepthSortTriangles(const std::vector<DrawBatch>& batches, const Matrix4x4& view,
                                          float nearPlane, float farPlane);

}  // namespace engine
