#pragma once
// Checks the slicing code shares on its input and on the pieces it makes.

#include <string_view>

#include "engine/math/Math.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/HoleAssignment.h"

namespace geometry {

class SliceInputChecks {
public:
    static bool IsFinite(const PointList& points);
    // The outline and every hole, islands included.
    static bool IsFinite(const Polygon2D& polygon);
    // Strict overlap: rectangles that only touch do not overlap.
    static bool Overlaps(const engine::Rect& a, const engine::Rect& b);
    // Whether two edges of the closed ring cross properly; edges that only
    // touch or run along each other (a cut opening a hole) do not count.
    static bool RingCrossesItself(const PointList& ring);
    // The same for a ring made from the one `before` tells of: when that was
    // simple, only pairs with an edge it did not have are tested.
    static bool RingCrossesItself(const PointList& ring, const OutlineFacts* before);
    // Whether a free-hand path may act on `polygon`: the path has two points
    // or more, the polygon exists (else the warning `noPolygon`), both are
    // finite once the polygon is normalised in place (else the error
    // `nonFinite`) and their bounds overlap.
    static bool PathMeetsPolygon(const Polygon2DPtr& polygon, const PointList& path,
                                 std::string_view noPolygon, std::string_view nonFinite);
};

}  // namespace geometry
