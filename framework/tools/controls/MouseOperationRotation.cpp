/*
 * Applies one frame of pointer and wheel input to the model, carrying the last pointer position
 * between calls to get the movement.
 */
#include "framework/tools/controls/MouseOperationRotation.h"

#include "engine/input/Input.h"

namespace Corvane {

namespace {
constexpr float kSmallZoomStep = 0.05f;
}

void MouseOperationRotation::RotationMouse360() {
    if (!model || isStop) return;
    using engine::Input;
    const engine::Vector3 pointer = Input::mousePosition();
    // Resetting both positions on the press makes the first offset zero, so the model does not
    // jump from where an earlier drag ended.
    if (Input::GetMouseButtonDown(0)) startPosition = previousPosition = pointer;
    if (Input::GetMouseButton(0)) {
        offset = pointer - previousPosition;
        previousPosition = pointer;
        const float degrees = glm::length(offset);
        // Without a move there is no axis to turn about.
        if (degrees > 0.0f) {
            const engine::Vector3 axis = engine::Normalized(
                glm::cross(engine::Vector3(offset.x, offset.y, 0), engine::Vector3(0, 0, 1)));
            // Dragging 10 pixels to the right gives the axis (0, -1, 0) and 10 degrees.
            // Multiplying from the left turns about the world axis, whatever the model's present
            // rotation.
            model->SetRotation(glm::angleAxis(degrees * engine::Mathf::Deg2Rad, axis) * model->rotation());
        }
    }
    if (Input::GetMouseButtonUp(0)) finalOffset = pointer - startPosition;
    if (!isRoll) return;
    const float wheel = Input::GetAxis(mouseScrollWheel);
    if (wheel == 0.0f) return;
    float step = wheel * zoomSpeed;
    const engine::Vector3 scale = model->localScale();
    // With zoomSpeed 10, a wheel value of -0.1 would take a scale of 1 straight to 0; this makes
    // it 0.95.
    if (step < 0.0f && scale.x <= 1.0f) step = -kSmallZoomStep;
    const engine::Vector3 next = scale + engine::Vector3(step);
    if (next.x >= lookScale) model->SetLocalScale(next);
}

}  // namespace Corvane
