/*
 * Runs one slicing gesture per frame, chosen by sliceType from sliceTypeTable, whose rows also
 * drive the field visit and the setup. Start prepares the objects of all rows, so a later change
 * of sliceType needs no more setup. LateUpdate refreshes the input, steps the chosen gesture and
 * then draws it; while the pointer is over the UI only the refresh is left out.
 */
#include "slicing/gestures/Dezera2RController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "slicing/gestures/SliceTypeTable.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RController);

void Dezera2RController::Fields(engine::FieldVisitor& v) {
    v.Field("sliceType", sliceType);
    visuals->Fields(v, "visuals");
    for (const SliceTypeRow& row : sliceTypeTable) row.fields(*this, v, row.field);
    v.Field("UIBlocking", UIBlocking);
}

void Dezera2RController::Awake() {
    instance = engine::Handle<Dezera2RController>(this);
}

void Dezera2RController::Start() {
    engine::GameObject* host = gameObject();
    visuals->Initialize(host);
    for (const SliceTypeRow& row : sliceTypeTable)
        row.object(*this).SetController(host, input, visuals, sliceLayer, eventHandler);
    // A second loop, so that each gesture object already has its shared parts when the first
    // initialize runs; the hook receives the whole controller and may reach any of them.
    for (const SliceTypeRow& row : sliceTypeTable)
        if (row.initialize) row.initialize(*this);
}

void Dezera2RController::LateUpdate() {
    if (!BlockedByUI()) input->Refresh();
    const geometry::Vector2DPtr position = input->GetInputPosition(0)->Copy();
    // A sliceType without a row in the table steps nothing, and Draw treats it the same way.
    if (const SliceTypeRow* row = FindSliceTypeRow(sliceType)) row->step(*this, *position);
    Draw();
}

void Dezera2RController::Draw() {
    if (!visuals->drawSlicer) return;
    if (const SliceTypeRow* row = FindSliceTypeRow(sliceType)) row->draw(*this, *transform());
}

bool Dezera2RController::BlockedByUI() const {
    // Without a UI event system nothing is over the UI.
    if (!UIBlocking || !engine::InputSystem::Get().pointerOverUI) return false;
    if (engine::Input::IsPointerOverUI(0) || engine::Input::IsPointerOverUI(-1)) return true;
    // The first touch is asked by its own fingerId, which need not be one of the two fixed ids
    // above.
    if (engine::Input::touchCount() > 0)
        return engine::Input::IsPointerOverUI(engine::Input::GetTouch(0).fingerId);
    return false;
}

void Dezera2RController::SetSlicerColor(int colorInt) {
    // Both ends are tested before the cast to size_t, which would turn -1 into a huge index.
    if (colorInt < 0 || colorInt >= static_cast<int>(slicerColors.size())) {
        engine::Log::Errorf("Dezera2RController.SetSlicerColor: colour index {} is out of range (0..{})",
                            colorInt, slicerColors.size() - 1);
        return;
    }
    visuals->slicerColor = slicerColors[static_cast<size_t>(colorInt)];
}

void Dezera2RController::SetLayerType(int layerType) {
    if (layerType == 0) {
        sliceLayer->SetLayerType(Slice2DLayerType::All);
        return;
    }
    // A value past the ten flags leaves no object selected; SetLayer reports it.
    sliceLayer->SetLayerType(Slice2DLayerType::Selected);
    // Cleared first, so the flag set next is the only one left: layerType 3 leaves just layer 2
    // selected.
    sliceLayer->DisableLayers();
    sliceLayer->SetLayer(layerType - 1, true);
}

}  // namespace slicing
