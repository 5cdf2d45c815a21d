/*
 * Extends a pointer path in equal steps and reads it with the pointer's own position as its end.
 * StepTowards leaves a rest of at most one step uncovered, and WithPosition closes that gap in a
 * copy without changing the path.
 */
#include "slicing/gestures/GesturePath.h"

#include "engine/core/Log.h"

namespace slicing {

int GesturePath::StepTowards(geometry::PointList& path, const geometry::Vector2D& target, float step,
                             int limit, const OnPoint& onPoint) {
    if (path.empty() || !path.back()) return 0;
    // Without a limit, only a positive finite step ends.
    if (limit == unlimited && !ValidStep(step)) return 0;
    // A copy is moved along, so the last point already in the path stays where it is.
    const geometry::Vector2DPtr q = path.back()->Copy();
    int added = 0;
    // From (0,0) towards (2.5,0) with step 1 this adds (1,0) and (2,0); the 0.5 left is not more
    // than a step and waits for a later call.
    while ((limit == unlimited || added < limit) &&
           geometry::Vector2D::Distance(*q, target) > static_cast<double>(step)) {
        const float dx = static_cast<float>(target.x - q->x);
        const float dy = static_cast<float>(target.y - q->y);
        const float length = std::sqrt(dx * dx + dy * dy);
        // A zero or NaN length gives no direction to divide by, so the walk ends.
        if (!(length > 0.0f)) break;
        q->Inc(dx / length * step, dy / length * step);
        geometry::Vector2DPtr point = q->Copy();
        if (onPoint) onPoint(point);
        path.push_back(std::move(point));
        ++added;
    }
    return added;
}

bool GesturePath::CheckStep(float step, const char* owner) {
    if (ValidStep(step)) return true;
    engine::Log::Errorf("{}: path step {} is not a positive number", owner, step);
    return false;
}

bool GesturePath::AddsPosition(const geometry::PointList& path, const geometry::Vector2D& position) {
    return !path.empty() && path.back() && geometry::Vector2D::Distance(*path.back(), position) > 0.01;
}

geometry::PointList GesturePath::WithPosition(const geometry::PointList& path,
                                              const geometry::Vector2D& position) {
    // Copies the pointers only: the points in the list are shared with the path.
    geometry::PointList list = path;
    if (AddsPosition(path, position)) list.push_back(position.Copy());
    return list;
}

}  // namespace slicing
