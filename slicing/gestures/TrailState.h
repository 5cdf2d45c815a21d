#pragma once
// What a trail knows of one sliceable object: the previous pointer position
// and the tail of recent positions.

#include <vector>

#include "geometry/shapes/Vector2D.h"
#include "slicing/gestures/SlicerStateMap.h"
#include "slicing/gestures/TrailPoint.h"

namespace slicing {

class TrailState {
public:
    geometry::Vector2DPtr lastPosition;
    std::vector<TrailPoint> points;
};

using TrailStateMap = SlicerStateMap<TrailState>;

}  // namespace slicing
