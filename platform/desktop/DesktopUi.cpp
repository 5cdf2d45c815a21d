#include "platform/desktop/DesktopUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/bridge/CountryLanguageManager.h"

namespace Torvik::Bramble::Platform::DesktopUi {

engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(root);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    root->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name, const Place& place) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->transform()->SetParent(parent, false);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(place.anchorMin);
    rect->SetAnchorMax(place.anchorMax);
    rect->SetPivot(place.pivot);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return rect;
}

engine::Image* MakeImage(engine::Transform* parent, const std::string& name, const Place& place,
                         engine::Color color) {
    auto* image = MakeRect(parent, name, place)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

std::string DeviceText(const std::string& key, const std::string& english) {
    std::string text = Halvard::CountryLanguageManager::Ins().GetTextByKey(key);
    return text.empty() ? english : text;
}

engine::Text* MakeText(engine::Transform* parent, const std::string& name, const Place& place,
                       const std::string& text, int fontSize, engine::Color color) {
    auto* label = MakeRect(parent, name, place)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace Torvik::Bramble::Platform::DesktopUi
