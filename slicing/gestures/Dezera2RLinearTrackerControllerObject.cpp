/*
 * Feeds the position of pointer 0 to the tracker while it is pressed, and clears the tracker's
 * states on click and on release. The tracker is static, so a click handled by one object also
 * wipes the states of the others.
 */
#include "slicing/gestures/Dezera2RLinearTrackerControllerObject.h"

#include "engine/core/FieldVisitor.h"

namespace slicing {

void Dezera2RLinearTrackerControllerObject::Step(const geometry::Vector2D& position) {
    if (input->GetInputClicked(0)) {
        pointsList.clear();
        trackerObject.trackerStates = TrackerStateMap{};
        pointsList.push_back(position.Copy());
    }
    // A non-empty list marks a gesture begun by a click; a press without one is ignored.
    if (input->GetInputPressed(0) && !pointsList.empty())
        trackerObject.Update(position.ToVector2(), minVertexDistance);
    if (input->GetInputReleased(0)) {
        pointsList.clear();
        trackerObject.trackerStates = TrackerStateMap{};
    }
}

void Dezera2RLinearTrackerControllerObject::Draw(const engine::Transform& transform) {
    if (pointsList.empty()) return;
    visuals->Clear();
    visuals->GenerateLinearTrackerMesh(*input->GetInputPosition(0), trackerObject.trackerStates, transform);
    visuals->Draw();
}

void Dezera2RLinearTrackerControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    v.Field((prefix + ".minVertexDistance").c_str(), minVertexDistance);
}

}  // namespace slicing
