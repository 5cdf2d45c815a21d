#pragma once
// The game's screen set-up for screen tests: the assets folder, the root
// canvas "Canvas" (overlay, scaled from the 1080x1920 portrait reference)
// with the screen root "UIRoot", a 540x960 screen, and the pointer mapped
// one world unit per 100 pixels with the world origin at the centre.

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "framework/core/ui/UIBasicsMa.h"

namespace screen_test {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

inline engine::Vector2 Centre() {
    return {kWidth / 2.0f, kHeight / 2.0f};
}

inline engine::Vector2 ScreenOf(engine::Vector2 world) {
    return world * 100.0f + Centre();
}

// Builds the canvas and points the screen manager at the screen prefabs.
inline engine::Canvas* Setup() {
    engine::Resources::RegisterBuiltInLoaders();
    engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Input::SetScreenToWorld(
        [](const engine::Vector3& p) { return (p - engine::Vector3(Centre(), 0.0f)) / 100.0f; });
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    root->transform()->SetParent(canvasObject->transform(), false);
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->SetAnchorMin({0, 0});
    rootRect->SetAnchorMax({1, 1});
    rootRect->SetSizeDelta({0, 0});
    Corvane::UIBasicsMa::mUIRoot = engine::Handle<engine::GameObject>(root);
    Corvane::UIBasicsMa::path = "prefabs/ui/";
    return canvas;
}

inline void Teardown() {
    engine::Paths::SetAssetsRoot({});
}

inline void Layout() {
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
}

// A press and release on the element's centre through the event system.
inline void Click(const engine::GameObject& g) {
    Layout();
    const engine::Vector2 at =
        engine::RectTransformUtility::WorldToScreenPoint(nullptr, g.transform()->position());
    engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, at, true);
    engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, at, false);
}

}  // namespace screen_test
