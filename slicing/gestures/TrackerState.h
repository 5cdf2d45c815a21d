#pragma once
// What a tracker knows of one sliceable object: where the pointer entered
// and was last seen (local space), the recorded path, and whether a cut is
// pending.

#include "geometry/shapes/Vector2D.h"
#include "slicing/gestures/SlicerStateMap.h"

namespace slicing {

class TrackerState {
public:
    geometry::Vector2DPtr firstPoint;
    geometry::Vector2DPtr lastPoint;
    geometry::PointList points;
    bool tracking = false;

    // firstPoint and lastPoint, in this order (either may be absent).
    geometry::PointList GetLinearPoints() const { return {firstPoint, lastPoint}; }
};

using TrackerStateMap = SlicerStateMap<TrackerState>;

}  // namespace slicing
