#pragma once
// Round outlines shared by the built-in shapes and the collider outlines.
// Angles are degrees summed in single precision, as the engine's own values
// are.

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "geometry/shapes/Polygon2D.h"

namespace geometry::shape_outlines {

inline constexpr float kDegToRad = 0.017453292f;

// The step count of a round outline: `pointsCount`, or the default when it
// is not positive. 0 (with an error line) when neither is usable.
int SegmentCount(int pointsCount, const char* caller);

// Calls add(a) for a = start, start + step, ... while a < end (once even
// past the end when atLeastOnce), summing in single precision. Returns the
// angle after the walk. A sum too fine to grow any more ends the walk.
template <class Add>
float WalkDegrees(float a, float step, float end, bool atLeastOnce, const char* caller, Add add) {
    bool first = atLeastOnce;
    while (first || a < end) {
        first = false;
        add(a);
        const float next = a + step;
        if (!(next > a)) {
            engine::Log::Errorf(
                "Polygon2D.{}: a step of {} degrees no longer moves the angle at {}; outline cut short",
                caller, step, a);
            return end;
        }
        a = next;
    }
    return a;
}

// Points (cos a, sin a) * radius + offset for a = 0 and on by 360 / n.
Polygon2DPtr Ring(int n, float radius, const engine::Vector2& offset, const char* caller);

}  // namespace geometry::shape_outlines
