#pragma once
// Free-hand gesture paths: stepping a path towards the pointer in equal
// steps, and reading it with the rest of the way to the pointer.

#include <cmath>
#include <functional>

#include "geometry/shapes/Vector2D.h"

namespace slicing {

class GesturePath {
public:
    // Points appended per pointer and frame by the controller gestures.
    static constexpr int maxStepsPerFrame = 151;
    static constexpr int unlimited = -1;

    // Called with each new point before it is appended.
    using OnPoint = std::function<void(const geometry::Vector2DPtr&)>;

    // From the path's last point, moves by `step` towards `target` while
    // farther than `step` (direction in single precision, taken at each
    // step) and appends a copy each time; at most `limit` points unless it
    // is `unlimited`. Returns how many were appended; an empty path, or a
    // step that is not a positive number while the limit is off, appends
    // nothing.
    static int StepTowards(geometry::PointList& path, const geometry::Vector2D& target, float step,
                           int limit = maxStepsPerFrame, const OnPoint& onPoint = nullptr);

    // Whether `step` is a positive, finite distance.
    static bool ValidStep(float step) { return step > 0.0f && std::isfinite(step); }
    // ValidStep, with an error line naming `owner` when it is not; the
    // caller then does not step.
    static bool CheckStep(float step, const char* owner);

    // Whether reading the path adds `position`: the path is not empty and
    // `position` lies more than 0.01 from its last point.
    static bool AddsPosition(const geometry::PointList& path, const geometry::Vector2D& position);
    // A copy of the path, plus a copy of `position` when AddsPosition.
    static geometry::PointList WithPosition(const geometry::PointList& path,
                                            const geometry::Vector2D& position);
};

}  // namespace slicing
