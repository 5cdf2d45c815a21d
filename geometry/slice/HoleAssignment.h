#pragma once
// Gives the holes of a cut polygon to the pieces cut from it.

#include "geometry/shapes/Polygon2D.h"

namespace geometry {

class HoleAssignment {
public:
    // Each hole goes to the first piece, in order, that holds it by
    // PolyInPoly. A hole that touches a piece's outline or another hole is
    // held by no piece that way; it goes to the piece whose outline holds a
    // point inside the hole.
    static void Assign(const PolygonList& pieces, const PolygonList& holes);

    // A point strictly inside the ring (the middle of its widest span on a
    // line between two vertex heights); false for a ring without area.
    static bool InteriorPoint(const PointList& ring, double& x, double& y);
};

}  // namespace geometry
