#pragma once
// The base of every gesture of a slicing controller: where it reads pointer
// states, reports results, draws and which objects it cuts. A new object has
// collaborators of its own; SetController shares the controller's.

#include <memory>
#include <string>

#include "slicing/gestures/Dezera2RControllerEventHandling.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "slicing/object/Slice2DLayer.h"
#include "slicing/visuals/Dezera2RVisuals.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace slicing {

class ControllerObject {
public:
    std::shared_ptr<Dezera2RInputController> input = std::make_shared<Dezera2RInputController>();
    Dezera2RControllerEventHandlingPtr eventHandler = std::make_shared<Dezera2RControllerEventHandling>();
    std::shared_ptr<Dezera2RVisuals> visuals = std::make_shared<Dezera2RVisuals>();
    Slice2DLayerPtr sliceLayer = Slice2DLayer::Create();

    // The named input axis that grows or shrinks the size of the thick-cut,
    // polygon and create gestures.
    static inline std::string sizeAxisName = "Mouse ScrollWheel";
    // Adds the size axis to `size` when the sum stays above 0.05.
    static void ChangeSize(float& size);
    static void ChangeSize(float& size, float delta);

    void SetController(engine::GameObject* gameObject,
                       std::shared_ptr<Dezera2RInputController> inputController,
                       std::shared_ptr<Dezera2RVisuals> visualsSettings, Slice2DLayerPtr layer,
                       Dezera2RControllerEventHandlingPtr handler);

protected:
    // Hands each result to the result event, then pushes the pieces apart
    // with `force` when `addForce` is on; true when a result made pieces.
    template <class Force>
    bool Report(const std::vector<geometry::Slice2DPtr>& results, bool addForce, Force&& force) const;
    // Draw only a marker at pointer 0: a dot, or a built-in shape.
    void DrawPointMarker(const engine::Transform& transform);
    void DrawShapeMarker(geometry::Polygon2D::PolygonType polygonType, float polygonSize,
                         const engine::Transform& transform);
    // Cuts the joints the path crosses (when `sliceJoints` is on), then the
    // objects, and reports as above with the free-hand push.
    bool ComplexSlice(const geometry::PointList& path, bool sliceJoints, bool addForce,
                      float addForceAmount) const;
};

template <class Force>
bool ControllerObject::Report(const std::vector<geometry::Slice2DPtr>& results, bool addForce,
                              Force&& force) const {
    bool cut = false;
    for (const auto& result : results) {
        if (!result) continue;
        if (result->pieceObjects && !result->pieceObjects->empty()) cut = true;
        eventHandler->Perform(*result);
    }
    if (addForce)
        for (const auto& result : results)
            if (result) force(*result);
    return cut;
}

}  // namespace slicing
