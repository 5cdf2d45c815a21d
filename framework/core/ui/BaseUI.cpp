/*
 * Gives layered screens their default hooks, an optional dimming mask and event-trigger wiring.
 * Hiding and destroying go through UIMa by uiType, so that value must identify the screen before
 * either is called.
 */
#include "framework/core/ui/BaseUI.h"

#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ui/UIMa.h"

namespace Corvane {

void BaseUI::Fields(engine::FieldVisitor& v) {
    v.Field("isMask", isMask);
    v.Field("uiLayer", uiLayer);
}

bool BaseUI::OnInit(std::any /*arg*/) {
    return true;
}
void BaseUI::OnRefreshUI(std::any /*arg*/) {}
void BaseUI::OnCloseUI() {}
void BaseUI::OnDestroyUI() {
    // An override of this hook has to call this version or withdraw the registrations itself.
    eventc.UnRegisterEvent();
}

void BaseUI::OnBaseInit() {
    if (!isMask) return;
    auto* mask = engine::GameObject::Create("Mask");
    mask->transform()->SetParent(transform(), false);
    mask->transform()->SetLocalScale(engine::Vector3(1.0f));
    auto* rt = mask->AddComponent<engine::RectTransform>();
    // Anchors at 0 and 1 with a zero size delta stretch the mask over the whole parent rectangle,
    // also after a resize.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    auto* image = mask->AddComponent<engine::Image>();
    image->color = engine::Color{0.0f, 0.0f, 0.0f, 36.0f / 255.0f};
    // The first sibling is drawn before the others, so the content appears on top of the mask.
    mask->transform()->SetAsFirstSibling();
}

void BaseUI::DestroyUI() {
    UIMa::DestroyUI(uiType);
}
void BaseUI::CloseUI() {
    UIMa::DisplyUI(uiType, false);
}

void BaseUI::AddEventTrigger(engine::GameObject* go, engine::EventTriggerType eventID,
                             engine::EventTrigger::TriggerEvent::Listener action) {
    if (!go) {
        engine::Log::Error("AddEventTrigger: no scene object to add the trigger to");
        return;
    }
    auto* trigger = go->GetComponent<engine::EventTrigger>();
    // An existing trigger is reused and its entries are kept, so two calls with the same eventID
    // leave two entries.
    if (!trigger) trigger = go->AddComponent<engine::EventTrigger>();
    engine::EventTrigger::Entry& entry = trigger->triggers.emplace_back();
    entry.eventID = eventID;
    entry.callback.AddListener(std::move(action));
}

}  // namespace Corvane
