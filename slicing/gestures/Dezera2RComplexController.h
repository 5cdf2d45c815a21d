#pragma once
// A stand-alone free-hand drag: each of the ten pointers draws a path while
// held and cuts every sliceable object along it at the release. The paths
// belong to the class, so every instance draws and cuts the same ones.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "geometry/shapes/Vector2D.h"
#include "geometry/slice/SliceType.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "slicing/gestures/FreeHandDrag.h"
#include "slicing/visuals/Dezera2RVisuals.h"

namespace slicing {

class Dezera2RComplexController : public engine::Component {
    ENGINE_COMPONENT(Dezera2RComplexController)
public:
    std::shared_ptr<Dezera2RVisuals> visuals = std::make_shared<Dezera2RVisuals>();
    bool addForce = true;
    float addForceAmount = 5.0f;
    static inline std::array<geometry::PointList, Dezera2RInputController::pointerCount> pointsLists;
    // Must be a positive number; another value is refused with a warning.
    float minVertexDistance = 1.0f;
    std::shared_ptr<Dezera2RInputController> input = std::make_shared<Dezera2RInputController>();
    geometry::SliceType complexSliceType = geometry::SliceType::CutInside;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ComplexSlice(const geometry::PointList& path);

    FreeHandDrag drag{"Dezera2RComplexController"};
};

}  // namespace slicing
