#pragma once
// A stand-alone free-hand merge with pointer 0: the path drawn while held is
// merged into every sliceable object at the release. The path belongs to the
// class, so every instance draws and merges the same one.

#include <memory>

#include "engine/core/Component.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "slicing/gestures/FreeHandDrag.h"
#include "slicing/visuals/Dezera2RVisuals.h"

namespace slicing {

class Merger2DComplexController : public engine::Component {
    ENGINE_COMPONENT(Merger2DComplexController)
public:
    std::shared_ptr<Dezera2RVisuals> visuals = std::make_shared<Dezera2RVisuals>();
    static inline geometry::PointList pointsList;
    // Must be a positive number; another value is refused with a warning.
    float minVertexDistance = 1.0f;
    std::shared_ptr<Dezera2RInputController> input = std::make_shared<Dezera2RInputController>();

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    static void ComplexMerge(const geometry::PointList& path);

    FreeHandDrag drag{"Merger2DComplexController"};
};

}  // namespace slicing
