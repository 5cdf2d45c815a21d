#include "framework/core/ui/UIPopTool.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/ui/USystemPop.h"

namespace Corvane {

namespace {

void SendPop(const std::string& text, bool isBulletPop) {
    auto args = std::make_shared<UIPopTextArgs>();
    args->text = text;
    args->isBulletPop = isBulletPop;
    EventMa::Notify(UIPopTextArgs::EventId, args);
}

engine::Canvas* FirstCanvas() {
    for (engine::Scene* s : engine::Runtime::Get().scenes().loadedScenes())
        for (auto& g : s->objects())
            if (!g->IsDestroying())
                if (auto* c = g->GetComponent<engine::Canvas>()) return c;
    return nullptr;
}

}  // namespace

void UIPopTool::ShowPop(const std::string& text) {
    SendPop(text, false);
}

void UIPopTool::ShowBulletPop(const std::string& text) {
    SendPop(text, true);
}

void UIPopTool::SystemPop(const std::string& text) {
    engine::Canvas* canvas = FirstCanvas();
    if (!canvas) {
        engine::Log::Errorf("UIPopTool.SystemPop: no canvas in the scene to show \"{}\"", text);
        return;
    }
    engine::GameObject* pop = engine::GameObject::Create("POP");
    pop->transform()->SetParent(canvas->transform(), true);
    auto* label = pop->AddComponent<engine::Text>();
    label->text = text;
    label->font = engine::Font::GetBuiltinResource("Arial.ttf");
    label->fontSize = 50;
    label->color = engine::Color::Black();
    label->alignment = engine::TextAnchor::MiddleCenter;
    auto* rect = pop->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({600, 600});
    rect->SetAnchoredPosition({0, 0});
    pop->AddComponent<USystemPop>();
}

}  // namespace Corvane
