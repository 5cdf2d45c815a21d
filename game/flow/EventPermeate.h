#pragma once
// Passes the pointer events its object hears (down, up, enter, exit,
// click) through to `target` when `target` is under the pointer too, so an
// overlay can let presses reach one chosen element beneath it. Nothing is
// passed when `target` is not hit, is this object, or while another pass
// is under way (two overlays passing to each other would loop).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class EventPermeate : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerClickHandler {
    ENGINE_COMPONENT(EventPermeate)
public:
    void Fields(engine::FieldVisitor& v) override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::Handle<engine::GameObject> target;

private:
    template <class Handler, class Fn>
    void PassEvent(engine::PointerEventData& eventData, Fn fn);
};

}  // namespace game
