#pragma once
// Gives the holes of a cut polygon to the pieces cut from it.

#include <cstdint>
#include <vector>

#include "geometry/shapes/Polygon2D.h"

namespace geometry {

// What was found of an outline, kept so that the checks of an outline made
// from it need only look at the edges that differ. Every fact holds for the
// points as they were then, which are kept with it.
struct OutlineFacts {
    std::vector<Vector2D> points;
    // No two edges cross properly (SliceInputChecks::RingCrossesItself).
    bool simple = false;
    // The holes the outline holds by PolyInPoly, each with its points then:
    // heldPoints[heldStart[i], heldStart[i + 1]) for held[i].
    std::vector<const Polygon2D*> held;
    std::vector<std::uint32_t> heldStart{0};
    std::vector<Vector2D> heldPoints;
};

class HoleAssignment {
public:
    // Each hole goes to the first piece, in order, that holds it by
    // PolyInPoly. A hole that touches a piece's outline or another hole is
    // held by no piece that way; it goes to the piece whose outline holds a
    // point inside the hole.
    static void Assign(const PolygonList& pieces, const PolygonList& holes);
    // The same, where the pieces' outlines were made from the one `before`
    // tells of; `made` (if given) gets what was found of each piece's
    // outline, in the order of the pieces.
    static void Assign(const PolygonList& pieces, const PolygonList& holes, const OutlineFacts* before,
                       std::vector<OutlineFacts>* made);

    // A point strictly inside the ring (the middle of its widest span on a
    // line between two vertex heights); false for a ring without area.
    static bool InteriorPoint(const PointList& ring, double& x, double& y);
};

}  // namespace geometry
