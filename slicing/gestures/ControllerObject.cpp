/*
 * Gives the gestures their shared parts: the size control, the controller's collaborators, the
 * pointer markers and the free-hand cut. SetController replaces the objects a gesture was built
 * with, so gestures given the same ones read the same input and draw through the same visuals.
 */
#include "slicing/gestures/ControllerObject.h"

#include "engine/input/Input.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/JointSlicer.h"
#include "slicing/object/SliceForces.h"

namespace slicing {

void ControllerObject::ChangeSize(float& size) {
    ChangeSize(size, engine::Input::GetAxis(sizeAxisName));
}

void ControllerObject::ChangeSize(float& size, float delta) {
    // A step too far is refused, not clamped: size 0.1 with delta -0.04 becomes 0.06, but with
    // delta -0.08 it stays 0.1.
    if (size + delta > 0.05f) size += delta;
}

void ControllerObject::SetController(engine::GameObject* gameObject,
                                     std::shared_ptr<Dezera2RInputController> inputController,
                                     std::shared_ptr<Dezera2RVisuals> visualsSettings, Slice2DLayerPtr layer,
                                     Dezera2RControllerEventHandlingPtr handler) {
    input = std::move(inputController);
    visuals = std::move(visualsSettings);
    sliceLayer = std::move(layer);
    eventHandler = std::move(handler);
    if (visuals) visuals->SetHostObject(gameObject);
}

void ControllerObject::DrawPointMarker(const engine::Transform& transform) {
    const geometry::Vector2DPtr p = input->GetInputPosition(0)->Copy();
    visuals->Clear();
    // Both ends are the same point, which makes the pair a dot.
    visuals->GeneratePointMesh(geometry::Pair2D(p, p), transform);
    visuals->Draw();
}

void ControllerObject::DrawShapeMarker(geometry::Polygon2D::PolygonType polygonType, float polygonSize,
                                       const engine::Transform& transform) {
    visuals->Clear();
    visuals->GeneratePolygonMesh(*input->GetInputPosition(0), polygonType, polygonSize, transform);
    visuals->Draw();
}

bool ControllerObject::ComplexSlice(const geometry::PointList& path, bool sliceJoints, bool addForce,
                                    float addForceAmount) const {
    if (sliceJoints) JointSlicer::ComplexSliceJoints(path);
    const auto results = Dezera2R::ComplexSliceAll(path, sliceLayer.get());
    // The answer depends on the object results alone, so a path that cut just joints returns
    // false.
    return Report(results, addForce,
                  [&](geometry::Slice2D& result) { SliceForces::ComplexSlice(result, addForceAmount); });
}

}  // namespace slicing
