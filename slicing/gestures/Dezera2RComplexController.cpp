/*
 * Runs a free-hand drag for each pointer and slices with the path that the drag hands back. Update
 * refreshes the input and draws the paths as the previous LateUpdate left them; LateUpdate then
 * steps the drags, whose callback leads to ComplexSlice.
 */
#include "slicing/gestures/Dezera2RComplexController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/SliceForces.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RComplexController);

void Dezera2RComplexController::Fields(engine::FieldVisitor& v) {
    visuals->Fields(v, "visuals");
    v.Field("addForce", addForce);
    v.Field("addForceAmount", addForceAmount);
    v.Field("minVertexDistance", minVertexDistance);
    v.Field("complexSliceType", complexSliceType);
}

void Dezera2RComplexController::Start() {
    visuals->Initialize(gameObject());
    // The lists are static, so an instance that starts later also empties the paths that the
    // others are drawing.
    for (auto& path : pointsLists) path = geometry::PointList{};
}

void Dezera2RComplexController::Update() {
    // Done before the drawSlicer test, because LateUpdate reads this input even when nothing is
    // drawn.
    input->Refresh();
    if (!visuals->drawSlicer) return;
    visuals->Clear();
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        const geometry::PointList& path = pointsLists[static_cast<size_t>(id)];
        if (!path.empty() && input->GetVisualsEnabled(id)) visuals->GenerateComplexMesh(path, *transform());
    }
    visuals->Draw();
}

void Dezera2RComplexController::LateUpdate() {
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        drag.Step(*input, id, pointsLists[static_cast<size_t>(id)], minVertexDistance,
                  [this](int pointer, const geometry::PointList& path) {
                      // The slice type is a static of Dezera2R that other gestures write too, so
                      // it is set right before the cut and not once at the start.
                      Dezera2R::complexSliceType = complexSliceType;
                      if (input->GetSlicingEnabled(pointer)) ComplexSlice(path);
                  });
    }
}

void Dezera2RComplexController::ComplexSlice(const geometry::PointList& path) {
    for (const geometry::Slice2DPtr& result : Dezera2R::ComplexSliceAll(path, nullptr))
        if (addForce && result) SliceForces::ComplexSlice(*result, addForceAmount);
}

}  // namespace slicing
