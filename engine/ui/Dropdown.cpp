/*
 * Keeps a chosen index into a list of options, mirrors that option's text in a caption, and builds
 * the open list from scratch each time it is shown. A click on the control toggles the list; a
 * click on a row closes it and goes through SetValue, which notifies listeners only if the index
 * changed. The list exists only while open and is tracked by a handle, so its destruction by other
 * code also counts as closed.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Dropdown);

namespace {

// The list draws above the rest of its canvas.
constexpr int kListSortingOrder = 30000;

RectTransform* AddRect(Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetParent(parent, false);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

}  // namespace

void Dropdown::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("options", options);
    v.Field("value", value_);
    v.Field("captionText", captionText);
    v.Field("itemHeight", itemHeight);
    v.Field("listFontSize", listFontSize);
}

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int v) {
    // The empty case comes first because std::clamp needs a low bound no greater than the high
    // one, and size - 1 would be -1. With three options, 7 becomes 2.
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    // Compares the stored values after clamping, so asking for 9 when the last option, 2, is
    // already chosen notifies nobody.
    const int before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options are public and can shrink without value_ following, so an index past the end
    // gives an empty caption.
    if (Text* caption = captionText.get())
        caption->text = value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

bool Dropdown::IsExpanded() const {
    GameObject* list = list_.get();
    return list && !list->IsDestroying();
}

void Dropdown::Show() {
    // Rows are built once from the options as they are now; later changes to the options appear at
    // the next opening.
    if (IsExpanded() || options.empty()) return;
    const float height = itemHeight * static_cast<float>(options.size());
    // Anchored to the bottom edge with its pivot at the top, the list hangs below the control at
    // the same width. Three rows of 30 make it 90 high.
    RectTransform* rt = AddRect(transform(), "Dropdown List", {0, 0}, {1, 0}, {0.5f, 1}, {0, height}, {0, 0});
    auto* canvas = rt->gameObject()->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kListSortingOrder;
    rt->gameObject()->AddComponent<GraphicRaycaster>();
    rt->gameObject()->AddComponent<Image>();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) AddItem(rt->transform(), i);
    list_ = Handle<GameObject>(rt->gameObject());
}

void Dropdown::AddItem(Transform* list, int index) {
    // Rows are anchored to the top of the list and stacked downwards: with a height of 30, index 2
    // sits at -60.
    RectTransform* rt = AddRect(list, "Item " + std::to_string(index), {0, 1}, {1, 1}, {0.5f, 1},
                                {0, itemHeight}, {0, -itemHeight * static_cast<float>(index)});
    auto* background = rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = Handle<Graphic>(background);
    // The listener holds a handle rather than this, so a click that comes after the dropdown is
    // gone does nothing.
    Handle<Dropdown> self(this);
    button->onClick.AddListener([self, index] {
        if (Dropdown* d = self.get()) {
            // Hiding first means that listeners of onValueChanged already find the list closed.
            d->Hide();
            d->SetValue(index);
        }
    });
    RectTransform* label =
        AddRect(rt->transform(), "Item Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = options[index];
    text->fontSize = listFontSize;
    text->color = Color{0.1f, 0.1f, 0.1f, 1.0f};
    text->alignment = TextAnchor::MiddleCenter;
    // Leaves the row's background image to take the pointer hit.
    text->raycastTarget = false;
}

void Dropdown::Hide() {
    if (GameObject* list = list_.get()) GameObject::Destroy(list);
    // Clearing the handle makes IsExpanded false at once, so Show can be called straight away.
    list_.reset();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

}  // namespace engine
