#pragma once
// Line pieces shared by the gesture mesh builders: single lines, lines
// shortened at both ends, and polylines over point lists.

#include "engine/math/Math.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/visuals/MeshPieceList.h"

namespace slicing {

class GestureLines {
public:
    GestureLines() = delete;

    static void AddLine(MeshPieceList& list, const geometry::Vector2DPtr& a, const geometry::Vector2DPtr& b,
                        const engine::Vector3& scale, float width, float z);
    // The segment between copies of a and b moved `gap` towards each other
    // (past each other when the segment is shorter than twice the gap).
    static void AddShortened(MeshPieceList& list, const geometry::Vector2D& a, const geometry::Vector2D& b,
                             double gap, const engine::Vector3& scale, float width, float z);
    // Lines over consecutive points; closed starts with (last, first).
    // Each is shortened by `gap` when it is above 0.
    static void AddPath(MeshPieceList& list, const geometry::PointList& points, bool closed, double gap,
                        const engine::Vector3& scale, float width, float z);
};

}  // namespace slicing
