#pragma once
// Pushes the pieces of a slice apart, one operation per kind of gesture.
// Only pieces with a 2D rigid body receive forces.

#include "geometry/shapes/Vector2D.h"
#include "geometry/slice/Slice2D.h"

namespace slicing {

class SliceForces {
public:
    // Along the cut, from its first point to its second, at every crossing
    // point of the result, on every piece.
    static void LinearSlice(geometry::Slice2D& slice, float forceAmount);
    // The same from the second point to the first.
    static void LinearTrail(geometry::Slice2D& slice, float forceAmount);
    // Along each pair of consecutive crossing points, at their midpoint,
    // scaled by 2 / n for n crossing points.
    static void ComplexSlice(geometry::Slice2D& slice, float forceAmount);
    static void ComplexTrail(geometry::Slice2D& slice, float forceAmount);
    // Towards the point (away from it with a negative amount), at the
    // centre of each piece's outline bounds mapped to the world.
    static void ExplodeByPoint(geometry::Slice2D& slice, float forceAmount, const geometry::Vector2D& point);
    static void ExplodeInPoint(geometry::Slice2D& slice, float forceAmount, const geometry::Vector2D& point);
};

}  // namespace slicing
