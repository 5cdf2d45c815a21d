#pragma once
// A drop-down list: a button that shows the chosen option in its caption
// and, when clicked, opens a list of every option below itself. Picking an
// option closes the list, sets value and notifies onValueChanged.

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Dropdown)
public:
    std::vector<std::string> options;
    Handle<Text> captionText;  // shows the chosen option; may be unset
    float itemHeight = 30.0f;  // one row of the open list, canvas units
    int listFontSize = 18;
    UIEvent<int> onValueChanged;

    void Fields(FieldVisitor& v) override;
    void Start() override;

    int value() const { return value_; }
    // Clamped to the options; notifies only on a change.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Writes the chosen option's text into the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void AddItem(Transform* list, int index);
    int value_ = 0;
    Handle<GameObject> list_;
};

}  // namespace engine
