#pragma once
// An on/off control: a click flips isOn and notifies onValueChanged; the
// check graphic shows while it is on.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)
public:
    Handle<Graphic> graphic;  // the check mark
    UIEvent<bool> onValueChanged;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
