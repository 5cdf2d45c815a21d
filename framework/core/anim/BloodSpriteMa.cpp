/*
 * Turns each BloodBounceArgs event into a text object standing in the world. Awake subscribes
 * OnShowBlood through the inherited eventc, whose registrations BaseMono withdraws on destruction.
 * The handler takes an object from the front of objPool or has CreateBlood make one, files it in
 * objUsePool, places it and then writes the text through ITextLabel, so a template may carry
 * whichever label class implements that interface.
 */
#include "framework/core/anim/BloodSpriteMa.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/anim/ITextLabel.h"
#include "framework/core/anim/TextMeshLabel.h"
#include "framework/core/tools/layers/DefineLayerMask.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(BloodSpriteMa);

void BloodSpriteMa::Fields(engine::FieldVisitor& v) {
    v.Field("bloodTemplate", bloodTemplate);
    v.Field("endY", endY);
    v.Field("endDurationY", endDurationY);
}

void BloodSpriteMa::Awake() {
    eventc.RegisterEvent(BloodBounceArgs::EventId, this, &BloodSpriteMa::OnShowBlood);
}

void BloodSpriteMa::OnShowBlood(const BloodBounceArgs& args) {
    engine::GameObject* target = args.go.get();
    if (!target) {
        engine::Log::Errorf("BloodSpriteMa on \"{}\": no object to show \"{}\" at", name(), args.text);
        return;
    }
    engine::GameObject* blood = nullptr;
    // A handle to a destroyed object yields null, so the loop tries the next one: with two dead
    // handles before a live one it pops three times and uses the third.
    while (!blood && !objPool.empty()) {
        blood = objPool.front().get();  // an idle object destroyed meanwhile is dropped
        objPool.pop_front();
    }
    if (!blood) blood = CreateBlood();
    // Keyed by instance id, so an object shown again replaces its own entry.
    objUsePool[blood->GetInstanceID()] = engine::Handle<engine::GameObject>(blood);
    blood->transform()->SetPosition(target->transform()->position());
    blood->SetActive(true);
    // An object without a label stays active and filed as in use; only its text is lost.
    if (auto* label = blood->GetComponent<ITextLabel>())
        label->SetText(args.text);
    else
        engine::Log::Errorf("BloodSpriteMa on \"{}\": \"{}\" has no text label for \"{}\"", name(),
                            blood->name(), args.text);
}

engine::GameObject* BloodSpriteMa::CreateBlood() {
    if (const engine::GameObject* templ = bloodTemplate.get()) return engine::GameObject::Instantiate(templ);
    auto* blood = engine::GameObject::Create("blood");
    blood->AddComponent<engine::RectTransform>();
    blood->transform()->SetLocalScale(engine::Vector3(TextMeshLabel::kWorldScale));
    auto* canvas = blood->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingLayerID = engine::SortingLayer::NameToID(DefineLayerMask::Effect);
    auto* text = blood->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text->verticalOverflow = engine::VerticalWrapMode::Overflow;
    auto* label = blood->AddComponent<TextMeshLabel>();
    // The Text must already be on the object, or this only logs an error. Size 4 is stored as 4 *
    // 10 = 40.
    label->SetFontSize(4);
    label->SetAutoSizeTextContainer(true);
    return blood;
}

}  // namespace Corvane
