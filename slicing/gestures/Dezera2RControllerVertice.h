#pragma once
// A stand-alone straight slice from a point beside a chosen corner of an
// object to pointer 0: a right click inside an object picks it and its
// nearest corner; the release cuts every object along the line.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "geometry/shapes/Pair2D.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "slicing/visuals/Dezera2RVisuals.h"

namespace slicing {

class Dezera2R;

class Dezera2RControllerVertice : public engine::Component {
    ENGINE_COMPONENT(Dezera2RControllerVertice)
public:
    // How far from the corner the slice starts.
    static constexpr double cornerOffset = 0.5;

    std::shared_ptr<Dezera2RVisuals> visuals = std::make_shared<Dezera2RVisuals>();
    engine::Handle<Dezera2R> target;
    std::int32_t verticeID = 0;
    bool addForce = true;
    float addForceAmount = 5.0f;
    geometry::Pair2D linearPair = geometry::Pair2D::Zero();
    std::shared_ptr<Dezera2RInputController> input = std::make_shared<Dezera2RInputController>();

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Puts A beside the target's corner `verticeID`, on the bisector of the corner.
    void PlaceStart(Dezera2R& slicer);
    // A right click: a click outside the target drops it; the object under
    // the click, if any, becomes the target.
    void SelectTarget(const geometry::Vector2D& q);
};

}  // namespace slicing
