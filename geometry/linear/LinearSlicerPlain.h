#pragma once
// Straight slice with both ends outside the outline: splits the polygon in
// two along the segment.

#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class LinearSlicerPlain {
public:
    static Slice2DPtr Slice(const Polygon2D& polygon, const Pair2D& slice);
    // The same cut with its pieces appended to `pieces`; false when it cuts
    // nothing. `bound`, when given, is at least |x| + |y| of every outline
    // point (it only speeds the walk up).
    static bool Cut(const Polygon2D& polygon, const Pair2D& slice, PolygonList& pieces, double bound = -1.0);

    // A walk of the outline that met the part exactly twice, on edges
    // edge[0] < edge[1] (edge i runs from p[i - 1] to p[i]) at (x, y) on the
    // edges, with the outline's signed sums over the edges outside the two
    // crossings, between them and at them.
    struct Walk {
        size_t edge[2];
        double x[2], y[2];
        double outside, between, crossed;
    };
    // The two sides of that walk appended to `pieces`, each when it has more
    // than two points and encloses something, with the polygon's holes
    // given to them; false when neither side is kept.
    static bool Split(const Polygon2D& polygon, const Walk& walk, PolygonList& pieces);
    // The signed sums of the two sides' rings.
    static void SideSums(const Polygon2D& polygon, const Walk& walk, double& first, double& second);
    // Below this share of the outline's signed sum a side encloses nothing.
    static constexpr double kEmptySide = 1e-12;
};

}  // namespace geometry
