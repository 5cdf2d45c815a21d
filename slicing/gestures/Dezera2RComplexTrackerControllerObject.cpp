/*
 * Steps a path after pointer 0 and feeds its points to trackerObject, which keeps a state for the
 * objects being crossed. A click begins with a fresh path and fresh states, and a release discards
 * both, including tracks that are still open.
 */
#include "slicing/gestures/Dezera2RComplexTrackerControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "slicing/gestures/GesturePath.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void Dezera2RComplexTrackerControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    v.Field((prefix + ".complexSliceType").c_str(), complexSliceType);
    v.Field((prefix + ".minVertexDistance").c_str(), minVertexDistance);
}

void Dezera2RComplexTrackerControllerObject::Step(const geometry::Vector2D& position) {
    if (input->GetInputClicked(0)) {
        pointsList.clear();
        // States left from an earlier drag would otherwise be continued from the new press point.
        trackerObject.trackerStates = TrackerStateMap{};
        pointsList.push_back(position.Copy());
    }
    if (input->GetInputPressed(0) && !pointsList.empty() &&
        GesturePath::CheckStep(minVertexDistance, "Dezera2RComplexTrackerControllerObject")) {
        GesturePath::StepTowards(pointsList, position, minVertexDistance, GesturePath::maxStepsPerFrame,
                                 [this](const geometry::Vector2DPtr& point) {
                                     // Set again for each point, because the tracker update that
                                     // follows can slice and the type is a static shared with
                                     // other gestures.
                                     Dezera2R::complexSliceType = complexSliceType;
                                     trackerObject.Update(point->ToVector2(), 0.0f);
                                 });
        // The path's last point goes in once more, so the tracker is updated even in a frame where
        // the pointer moved too little to add a point.
        trackerObject.Update(pointsList.back()->ToVector2(), minVertexDistance);
    }
    if (input->GetInputReleased(0)) {
        // The empty list also stops the stepping above and Draw until the next click.
        pointsList.clear();
        trackerObject.trackerStates = TrackerStateMap{};
    }
}

void Dezera2RComplexTrackerControllerObject::Draw(const engine::Transform& transform) {
    if (pointsList.empty()) return;
    visuals->Clear();
    visuals->GenerateComplexTrackerMesh(*input->GetInputPosition(0), trackerObject.trackerStates, transform);
    visuals->Draw();
}

}  // namespace slicing
