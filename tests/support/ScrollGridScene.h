#pragma once
// A recycling scroll grid on a screen-space canvas, shared by the grid's
// tests and benchmark: an 800 x 1200 screen, the grid's 600 x 1000 area in
// its middle and a cell template beside it. Header only: users link
// reward_core.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/views/RvScrollGridVertical.h"

namespace test_support {

struct ScrollGridSettings {
    engine::Vector2 cellSize{300.0f, 190.0f};
    float spacing = 10.0f;
    float bottom = 40.0f;
    bool withTemplate = true;
};

inline constexpr engine::Vector2 kScrollGridScreen{800.0f, 1200.0f};
inline constexpr engine::Vector2 kScrollGridArea{600.0f, 1000.0f};

// The grid, not yet given a count.
inline Torvik::Bramble::RvSDK::RvScrollGridVertical* MakeScrollGrid(const ScrollGridSettings& s = {}) {
    using namespace engine;
    Screen::SetSize(static_cast<int>(kScrollGridScreen.x), static_cast<int>(kScrollGridScreen.y));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    auto child = [&](const char* name, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(canvas->transform(), false);
        go->AddComponent<RectTransform>()->SetSizeDelta(size);
        return go;
    };
    GameObject* grid = child("Grid", kScrollGridArea);
    auto* g = grid->AddComponent<Torvik::Bramble::RvSDK::RvScrollGridVertical>();
    g->spacing = s.spacing;
    g->bottom = s.bottom;
    if (s.withTemplate) {
        GameObject* cell = child("Cell", s.cellSize);
        cell->AddComponent<Image>();
        g->tempCell = cell;
    }
    return g;
}

}  // namespace test_support
