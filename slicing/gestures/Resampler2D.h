#pragma once
// Carries the ends of a gesture that stop inside a sliceable object out
// past that object's edge, so that a drag which stops short still cuts.

#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Vector2D.h"

namespace slicing {

class Resampler2D {
public:
    // A new pair whose ends inside an object lie just past its edge (when
    // the edge is within `distance`); other ends are the input's points.
    static geometry::Pair2D GetPair(const geometry::Pair2D& pair, float distance);
    // A copy of the path with a point added before its first and after its
    // last point where those lie inside an object; a path of at most one
    // point is returned as it is.
    static geometry::PointListPtr GetPoints(const geometry::PointListPtr& list, float distance);

private:
    // The crossing nearest to `end` on the way from `end` to `probe`, pushed
    // 0.05 further along `rotation` (scaled by `sign`); null when `end` is in
    // no object or the way meets no edge.
    static geometry::Vector2DPtr Extend(const geometry::Vector2DPtr& end, double rotation, double sign,
                                        float distance);
};

}  // namespace slicing
