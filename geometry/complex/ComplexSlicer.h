#pragma once
// The free-hand slice: cuts a polygon with holes along a drawn path. Splits
// the path into the stretches that run through the material, lengthens
// each by `precision` at both ends and applies them one after the other to
// every piece made so far.

#include <vector>

#include "geometry/complex/PieceFacts.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class ComplexSlicer {
public:
    // How far each stretch is lengthened past its crossings.
    static inline float precision = 0.0001f;

    // Normalises `polygon` in place, then cuts it. No pieces: nothing was cut.
    static Slice2DPtr Slice(const Polygon2DPtr& polygon, const PointList& slice);
    // The stretches of `slice` through the material, in path order.
    static std::vector<PointList> GetSplitSlices(const Polygon2D& polygon, const PointList& slice);
    static Slice2DPtr SliceBySplitSlices(const Polygon2DPtr& polygon, const PointList& slice);
    // One lengthened stretch on one polygon.
    static Slice2DPtr SlicePath(const Polygon2D& polygon, const PointList& stretch);
    // The same, with what is known of `polygon` in `facts`, which learns of
    // the pieces made.
    static Slice2DPtr SlicePath(const Polygon2D& polygon, const PointList& stretch, PieceFacts* facts);
};

}  // namespace geometry
