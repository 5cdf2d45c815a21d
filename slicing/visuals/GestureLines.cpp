/*
 * Turns points into line pieces and appends them to the caller's list. AddPath sends each segment
 * through AddShortened or straight to AddLine, which has LineMeshBuilder make the piece.
 */
#include "slicing/visuals/GestureLines.h"

#include "geometry/shapes/Pair2D.h"
#include "slicing/visuals/LineMeshBuilder.h"

namespace slicing {

using geometry::Vector2D;

void GestureLines::AddLine(MeshPieceList& list, const geometry::Vector2DPtr& a,
                           const geometry::Vector2DPtr& b, const engine::Vector3& scale, float width,
                           float z) {
    list.Add(LineMeshBuilder::CreateLine(geometry::Pair2D(a, b), scale, width, z));
}

// Pushes copies, so the caller's points stay where they are. Ends 10 apart with a gap of 1 leave a
// line of 8. Both angles come from the untouched a and b, so moving one end cannot turn the other.
void GestureLines::AddShortened(MeshPieceList& list, const Vector2D& a, const Vector2D& b, double gap,
                                const engine::Vector3& scale, float width, float z) {
    geometry::Vector2DPtr from = a.Copy();
    geometry::Vector2DPtr to = b.Copy();
    from->Push(Vector2D::Atan2(b, a), gap);
    to->Push(Vector2D::Atan2(a, b), gap);
    AddLine(list, from, to, scale, width, z);
}

void GestureLines::AddPath(MeshPieceList& list, const geometry::PointList& points, bool closed, double gap,
                           const engine::Vector3& scale, float width, float z) {
    for (const geometry::Pair2D& pair : geometry::Pair2D::GetList(points, closed)) {
        if (!pair.HasEnds()) continue;
        if (gap > 0.0)
            AddShortened(list, *pair.A, *pair.B, gap, scale, width, z);
        else
            AddLine(list, pair.A, pair.B, scale, width, z);
    }
}

}  // namespace slicing
