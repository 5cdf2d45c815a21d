/*
 * Turns one pointer's click, hold and release flags into a path that the caller owns. A step
 * handles them in that order, so a click and release seen in the same step still hand over a path
 * that holds at least the click point.
 */
#include "slicing/gestures/FreeHandDrag.h"

#include "engine/core/Log.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "slicing/gestures/GesturePath.h"

namespace slicing {

void FreeHandDrag::Step(const Dezera2RInputController& input, int id, geometry::PointList& path,
                        float minVertexDistance, const OnRelease& onRelease) {
    const geometry::Vector2DPtr p = input.GetInputPosition(id)->Copy();
    if (input.GetInputClicked(id)) {
        path.clear();
        path.push_back(p->Copy());
    }
    if (input.GetInputPressed(id)) {
        if (GesturePath::ValidStep(minVertexDistance)) {
            // A good distance re-arms the warning, so the next bad one is logged again.
            warned_ = false;
            GesturePath::StepTowards(path, *p, minVertexDistance, GesturePath::unlimited);
        } else if (!warned_) {
            warned_ = true;
            engine::Log::Warningf(
                "{}: minVertexDistance {} is not a positive number; the path is not stepped", owner_,
                minVertexDistance);
        }
    }
    if (input.GetInputReleased(id)) {
        if (onRelease) onRelease(id, path);
        path.clear();
    }
    // Drops a path whose pointer is up although no release was seen here.
    if (!input.GetInputPressed(id) && !path.empty()) path.clear();
}

}  // namespace slicing
