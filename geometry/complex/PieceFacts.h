#pragma once
// What the free-hand slice knows of the piece a stretch cuts, and learns of
// the pieces it makes, so that their checks look only at what changed.

#include <utility>
#include <vector>

#include "geometry/complex/HoleBoxes.h"
#include "geometry/slice/HoleAssignment.h"

namespace geometry {

struct PieceFacts {
    const OutlineFacts* before = nullptr;  // the piece cut, when known
    const HoleBoxes* holes = nullptr;      // its holes' boxes, when made
    std::vector<std::pair<const Polygon2D*, OutlineFacts>> made;

    OutlineFacts* Find(const Polygon2D* piece) {
        for (auto& [madePiece, facts] : made)
            if (madePiece == piece) return &facts;
        return nullptr;
    }
};

// HoleAssignment::Assign of pieces made from the piece `facts` tells of,
// recording what is found of them there.
inline void AssignHoles(PieceFacts* facts, const PolygonList& pieces, const PolygonList& holes) {
    if (!facts) {
        HoleAssignment::Assign(pieces, holes);
        return;
    }
    std::vector<OutlineFacts> found;
    HoleAssignment::Assign(pieces, holes, facts->before, &found);
    for (size_t i = 0; i < pieces.size(); ++i) facts->made.emplace_back(pieces[i].get(), std::move(found[i]));
}

// Polygon2D::PointInHole and PointInPoly of the piece cut.
inline Polygon2DPtr PointInHole(const PieceFacts* facts, const Polygon2D& polygon, const Vector2D& point) {
    return facts && facts->holes ? facts->holes->PointInHole(point) : polygon.PointInHole(point);
}
inline bool PointInPoly(const PieceFacts* facts, const Polygon2D& polygon, const Vector2D& point) {
    return facts && facts->holes ? facts->holes->PointInPoly(point) : polygon.PointInPoly(point);
}

}  // namespace geometry
