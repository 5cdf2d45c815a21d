/*
 * Awake installs two handlers on the object's event listener, and these drive the one PressScale,
 * so a release stops a press tween still running.
 */
#include "game/widgets/ButtonEventScale.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/tools/interaction/EventListener.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ButtonEventScale);

void ButtonEventScale::Fields(engine::FieldVisitor& v) {
    v.Field("pressScale", pressScale);
    v.Field("normalScale", normalScale);
    v.Field("scaleDuration", scaleDuration);
}

void ButtonEventScale::Awake() {
    Corvane::EventListener* listener = Corvane::EventListener::Get(gameObject());
    // The handlers are stored in the listener, not here, so they reach the component through a
    // handle and do nothing once it is gone. Scales and duration are read at each event, so
    // changed values apply from the next press.
    engine::Handle<ButtonEventScale> self(this);
    listener->onDown = [self](engine::GameObject*) {
        if (ButtonEventScale* b = self.get())
            b->scale_.To(b->transform(), b->pressScale, b->scaleDuration, b->normalScale);
    };
    listener->onUp = [self](engine::GameObject*) {
        if (ButtonEventScale* b = self.get())
            b->scale_.To(b->transform(), b->normalScale, b->scaleDuration, b->normalScale);
    };
}

}  // namespace game
