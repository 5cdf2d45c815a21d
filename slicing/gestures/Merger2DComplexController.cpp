/*
 * Draws the free-hand path in Update and steps it in LateUpdate, so a frame shows the path as the
 * previous LateUpdate left it. Input is refreshed only in Update, and the drag step reads the
 * flags set there.
 */
#include "slicing/gestures/Merger2DComplexController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Merger2DComplexController);

void Merger2DComplexController::Fields(engine::FieldVisitor& v) {
    visuals->Fields(v, "visuals");
    v.Field("minVertexDistance", minVertexDistance);
}

void Merger2DComplexController::Start() {
    visuals->Initialize(gameObject());
    visuals->SetHostObject(gameObject());
}

void Merger2DComplexController::Update() {
    input->Refresh();
    visuals->Clear();
    if (!pointsList.empty()) visuals->GenerateComplexMesh(pointsList, *transform());
    visuals->Draw();
}

void Merger2DComplexController::LateUpdate() {
    drag.Step(*input, 0, pointsList, minVertexDistance, [this](int pointer, const geometry::PointList& path) {
        // Asked only at the release: with slicing off for the pointer, the path is still drawn and
        // then dropped without a merge.
        if (input->GetSlicingEnabled(pointer)) ComplexMerge(path);
    });
}

// Each handle is resolved just before its use, as an earlier merge in the loop may have ended that
// object.
void Merger2DComplexController::ComplexMerge(const geometry::PointList& path) {
    // A copy: a merged object starts again and may change the registry.
    for (const Dezera2R::Handle& handle : Dezera2R::GetListCopy())
        if (Dezera2R* slicer = Dezera2R::Live(handle)) slicer->ComplexMerge(path, true);
}

}  // namespace slicing
