#pragma once
// Forwards the pointer events the event system sends to its object to plain
// callbacks that receive the object, so any object can take press, release,
// click, enter and exit handlers without a component of its own. Each field
// holds one handler: assigning replaces the one before. The event's data is
// not passed on.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Corvane {

class EventListener : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
    ENGINE_COMPONENT(EventListener)
public:
    using VoidDelegate = std::function<void(engine::GameObject* go)>;

    // The object's listener, added when it has none; null for no object.
    static EventListener* Get(engine::GameObject* go);

    VoidDelegate onClick;  // a press and release on the object
    VoidDelegate onDown;   // a press on the object
    VoidDelegate onEnter;  // the pointer enters the object
    VoidDelegate onExit;   // the pointer leaves the object
    VoidDelegate onUp;     // the release of a press that began on the object

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void Call(const VoidDelegate& handler);
};

}  // namespace Corvane
