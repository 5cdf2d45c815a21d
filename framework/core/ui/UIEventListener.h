#pragma once
// Forwards the pointer events of a UI element to actions and turns a held
// press into repeated notifications: onPress every frame, onLongPress once
// after more than durThreshold seconds, then onLongDurPress every time
// more than durFrequency seconds have passed (game time).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace Corvane {

class UIEventListener : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerUpHandler {
    ENGINE_COMPONENT(UIEventListener)
public:
    using PointerAction = std::function<void(engine::GameObject*, engine::PointerEventData&)>;
    using Listeners = engine::EventList<>;

    // The object's listener, added when missing.
    static UIEventListener* Get(engine::GameObject* go);
    // Calls action (object, new value) when the object's toggle changes;
    // an error line when the object has no toggle.
    static void ToggleListener(engine::GameObject* go, std::function<void(engine::GameObject*, bool)> action);

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    PointerAction OnClick, OnDown, OnEnter, OnExit, OnUp;
    float durThreshold = 1.0f;
    float durFrequency = 0.3f;
    Listeners onLongPress, onPress, onLongDurPress;
    bool isPointerDown = false;
    bool isLongPress = false;
    float timePressStart = 0.0f;
};

}  // namespace Corvane
