#pragma once
// A stand-alone straight drag: each of the ten pointers cuts every
// sliceable object along the line from where it went down to where it was
// released.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "geometry/shapes/Pair2D.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "slicing/visuals/Dezera2RVisuals.h"

namespace slicing {

class Dezera2RLinearController : public engine::Component {
    ENGINE_COMPONENT(Dezera2RLinearController)
public:
    std::shared_ptr<Dezera2RVisuals> visuals = std::make_shared<Dezera2RVisuals>();
    bool addForce = true;
    float addForceAmount = 5.0f;
    std::array<geometry::Pair2D, Dezera2RInputController::pointerCount> pairs;
    std::shared_ptr<Dezera2RInputController> input = std::make_shared<Dezera2RInputController>();

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void LinearSlice(const geometry::Pair2D& pair);
};

}  // namespace slicing
