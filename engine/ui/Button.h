#pragma once
// A button: notifies onClick when a press and release land on it while it
// is active and interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
