#pragma once
// The straight slice: cuts a polygon with holes along one segment. Finds the
// parts of the segment that run through material, lengthens each by
// `precision` at both ends and applies them one after the other to every
// piece made so far.

#include <vector>

#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class LinearSlicer {
public:
    // How far each part is lengthened past its crossings.
    static inline float precision = 0.0001f;

    // Normalises `polygon` in place, then cuts it. No pieces: nothing was cut.
    static Slice2DPtr Slice(const Polygon2DPtr& polygon, const Pair2D& slice);
    // The parts of `slice` through the material, in order from A.
    static std::vector<Pair2D> GetSplitSlices(const Polygon2D& polygon, const Pair2D& slice);
    static Slice2DPtr SliceBySplitSlices(const Polygon2DPtr& polygon, const Pair2D& slice);
    // One lengthened part on one polygon.
    static Slice2DPtr SlicePair(const Polygon2D& polygon, const Pair2D& pair);
};

}  // namespace geometry
