/*
 * Builds small UI trees for tests: a canvas first, then elements placed under a transform the
 * caller passes. MakeImage goes through MakeRect, so both kinds of element get their parent and
 * rectangle the same way.
 */
#pragma once
// Builders for UI tests: a screen-space canvas and child elements.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

// The canvas object gets no parent here. Its raycaster sits on the same object, and the caller
// reaches the transform for child elements through the returned component.
inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->AddComponent<engine::RectTransform>();
    auto* c = g->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    g->AddComponent<engine::GraphicRaycaster>();
    return c;
}

// A child element with a rectangle: anchors, pivot, size and position.
inline engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name,
                                       engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                       engine::Vector2 pivot, engine::Vector2 sizeDelta,
                                       engine::Vector2 anchoredPosition) {
    engine::GameObject* g = engine::GameObject::Create(name);
    // The parent is set before the rectangle's values, which are given relative to it.
    g->transform()->SetParent(parent, false);
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

// A centred image of `size` at `position` (from the parent's centre).
inline engine::Image* MakeImage(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color = engine::Color::White()) {
    // Both anchors meet at the parent's centre, so the size delta is the full size, and the
    // centred pivot makes `position` the offset of the image's own centre. A size of {100, 40} at
    // {0, 0} reaches 50 units left and right and 20 up and down.
    auto* rt = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->color = color;
    return img;
}

}  // namespace ui_test
