#pragma once
// One point of a trail's tail (world space), alive for `lifetime` seconds
// of real time after it was made.

#include "geometry/TimerHelper.h"
#include "geometry/shapes/Vector2D.h"

namespace slicing {

class TrailPoint {
public:
    geometry::Vector2DPtr position;
    float lifetime = 0.0f;
    geometry::TimerHelper timer;

    TrailPoint(geometry::Vector2DPtr p, float life) : position(std::move(p)), lifetime(life) {}
    bool Update() const { return timer.Get() < lifetime; }
};

}  // namespace slicing
