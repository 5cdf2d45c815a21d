/*
 * Lets the keyboard change a slicing controller's gesture and keeps a label in step with it.
 * Update turns number keys into a kind through KindForKey, or Tab into the next kind, and passes
 * it to Select, which sets the controller and has ShowName rewrite the label. A kind is an index
 * into sliceTypeTable, but Tab and the label take it from the enum value, so table order and enum
 * values must agree.
 */
#include "apps/game/GestureSwitcher.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace game_app {

ENGINE_REGISTER_COMPONENT(GestureSwitcher);

int GestureSwitcher::KindForKey(int digit, bool shift) {
    if (digit < 0 || digit > 9) return -1;
    const int index = digit == 0 ? 9 : digit - 1;  // keys run 1..9, then 0
    if (!shift) return index;
    // With 15 kinds, Shift+3 has index 2, which is below 15 - 10, and gives 12; Shift+6 has index
    // 5 and gives -1.
    return index < kindCount - 10 ? 10 + index : -1;
}

void GestureSwitcher::Fields(engine::FieldVisitor& v) {
    v.Field("controller", controller);
    v.Field("label", label);
}

void GestureSwitcher::Start() {
    if (!controller) engine::Log::Error("GestureSwitcher: no slicing controller is set");
    ShowName();
}

void GestureSwitcher::Update() {
    if (!controller) return;
    const bool shift = engine::Input::GetKey(engine::KeyCode::LeftShift) ||
                       engine::Input::GetKey(engine::KeyCode::RightShift);
    for (int digit = 0; digit <= 9; ++digit) {
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
        if (!engine::Input::GetKeyDown(key)) continue;
        if (const int kind = KindForKey(digit, shift); kind >= 0) Select(kind);
    }
    // The remainder wraps the last kind round to 0.
    if (engine::Input::GetKeyDown(engine::KeyCode::Tab))
        Select((static_cast<int>(controller->sliceType) + 1) % kindCount);
}

void GestureSwitcher::Select(int kind) {
    if (!controller || kind < 0 || kind >= kindCount) return;
    controller->SetSliceType(slicing::sliceTypeTable[static_cast<size_t>(kind)].type);
    engine::Log::Infof("gesture: {}", slicing::SliceTypeName(controller->sliceType));
    ShowName();
}

void GestureSwitcher::ShowName() {
    if (!controller || !label) return;
    const int kind = static_cast<int>(controller->sliceType);
    label->text = std::to_string(kind + 1) + "/" + std::to_string(kindCount) + "  " +
                  slicing::SliceTypeName(controller->sliceType) +
                  "\n1-9, 0, Shift+1-5 or Tab: change gesture\nSpace: a straight cut across the shapes";
}

}  // namespace game_app
