#pragma once
// Turns a model with the pointer and zooms it with the scroll wheel; its
// owner calls RotationMouse360 once a frame. Dragging with the left button
// turns the model in world space about the screen axis across the drag, by
// as many degrees as the pointer moved pixels. The wheel adds
// wheel x zoomSpeed to each scale component; at an x scale of 1 or less a
// zoom out goes in steps of 0.05, and no step takes x below lookScale.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace Corvane {

class MouseOperationRotation {
public:
    engine::Handle<engine::Transform> model;  // the transform to turn
    bool isStop = false;                      // pauses everything
    bool isRoll = false;                      // enables zooming
    float zoomSpeed = 10.0f;
    float lookScale = 0.0f;  // the smallest x scale allowed
    std::string mouseScrollWheel = "Mouse ScrollWheel";

    engine::Vector3 startPosition{0.0f};     // pointer where the drag began
    engine::Vector3 previousPosition{0.0f};  // pointer last frame of the drag
    engine::Vector3 offset{0.0f};            // this frame's pointer move
    engine::Vector3 finalOffset{0.0f};       // the whole drag, once released

    void SetRotationMouse360Arg(engine::Transform* m) { model = m; }
    // One frame of work.
    void RotationMouse360();
};

}  // namespace Corvane
