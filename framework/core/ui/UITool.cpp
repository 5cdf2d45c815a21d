#include "framework/core/ui/UITool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Corvane {

namespace {

engine::GameObject* DirectChild(engine::GameObject* parent, const std::string& name) {
    for (engine::Transform* c : parent->transform()->children())
        if (c->gameObject()->name() == name) return c->gameObject();
    return nullptr;
}

// A float in the general number format: at most seven significant digits,
// no trailing zeros.
std::string GeneralNumber(float value) {
    return fmt::format("{:.7G}", value);
}

}  // namespace

void UITool::RefreshChild(int dataCount, engine::Transform* parent, const RowRefresh& refresh,
                          engine::GameObject* row) {
    if (!parent) {
        engine::Log::Error("UITool.RefreshChild: no parent");
        return;
    }
    const int n = parent->childCount();
    engine::GameObject* templ = row ? row : (n > 0 ? parent->GetChild(0)->gameObject() : nullptr);
    const int rows = std::max(dataCount, n);
    if (!templ && rows > 0) {
        engine::Log::Error("UITool.RefreshChild: no row template and no child to copy");
        return;
    }
    for (int index = 0; index < rows; ++index) {
        engine::GameObject* item = nullptr;
        if (index < n) {
            item = parent->GetChild(index)->gameObject();
        } else {
            item = engine::GameObject::Instantiate(templ);
            item->transform()->SetParent(parent, true);
            item->transform()->SetLocalScale({1, 1, 1});
        }
        item->SetActive(index < dataCount);
        if (refresh) refresh(item, index);
    }
}

void UITool::RefreshProperty(const std::vector<engine::GameObject*>& propertyList, int index,
                             const std::string& attrName, float value, float nextValue, bool isMax) {
    if (index < 0 || index >= static_cast<int>(propertyList.size()) || !propertyList[index]) {
        engine::Log::Errorf("UITool.RefreshProperty: no row {} in a list of {}", index, propertyList.size());
        return;
    }
    engine::GameObject* item = propertyList[index];
    engine::GameObject* origin = DirectChild(item, "Origin");
    engine::GameObject* up = DirectChild(item, "Up");
    engine::GameObject* arrowUp = DirectChild(item, "ArrowImgUp");
    engine::GameObject* arrowDown = DirectChild(item, "ArrowImgDown");
    auto* originText = origin ? origin->GetComponent<engine::Text>() : nullptr;
    auto* upText = up ? up->GetComponent<engine::Text>() : nullptr;
    if (!originText || !upText || !arrowUp || !arrowDown) {
        engine::Log::Errorf("UITool.RefreshProperty: the row {} lacks Origin, Up, ArrowImgUp or ArrowImgDown",
                            item->name());
        return;
    }
    arrowUp->SetActive(false);
    arrowDown->SetActive(false);
    (value <= nextValue ? arrowUp : arrowDown)->SetActive(true);
    originText->text = attrName + GeneralNumber(value * 100.0f) + "%";
    upText->text = GeneralNumber(nextValue * 100.0f) + "%";
    if (isMax) {
        upText->text = "满级";
        arrowUp->SetActive(false);
        arrowDown->SetActive(false);
    }
}

void UITool::AddChild(engine::GameObject* parent, engine::GameObject* ui) {
    if (!parent || !ui) {
        engine::Log::Error("UITool.AddChild: needs a parent and an object");
        return;
    }
    engine::Transform* t = ui->transform();
    if (t->parent() == parent->transform()) return;
    t->SetParent(parent->transform(), true);
    t->SetLocalScale({1, 1, 1});
    t->SetRotation(engine::QuaternionIdentity());
    t->SetPosition({0, 0, 0});
}

void UITool::DoCenterChild(engine::ScrollRect* scroll, int index) {
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content || index < 0 || index >= content->transform()->childCount()) {
        engine::Log::Errorf("UITool.DoCenterChild: no content child {}", index);
        return;
    }
    engine::RectTransform* view = scroll->viewport
                                      ? scroll->viewport.get()
                                      : scroll->gameObject()->GetComponent<engine::RectTransform>();
    auto* child = content->transform()->GetChild(index)->gameObject()->GetComponent<engine::RectTransform>();
    if (!view || !child) return;
    engine::Vector3 v[4], c[4], k[4];
    view->GetWorldCorners(v);
    content->GetWorldCorners(c);
    child->GetWorldCorners(k);
    // World x distance that brings the child's middle to the view's middle,
    // kept so that the content still covers the view.
    float shift = (v[0].x + v[2].x) * 0.5f - (k[0].x + k[2].x) * 0.5f;
    shift = std::min(shift, v[0].x - c[0].x);
    shift = std::max(shift, v[2].x - c[2].x);
    if (c[2].x - c[0].x < v[2].x - v[0].x)
        shift = v[0].x - c[0].x;  // narrower than the view: left edges meet
    engine::Transform* t = content->transform();
    t->SetPosition(t->position() + engine::Vector3(shift, 0, 0));
}

}  // namespace Corvane
