/*
 * Drives a component's wake, enable and disable steps and forwards its coroutines to Runtime.
 * enabled_ holds the requested setting, while enabledCalled_ records whether OnEnable has run
 * without its OnDisable, which keeps the two callbacks paired.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// name() and tag() return references, so a component without an object needs a string that
// outlives the call.
const std::string kEmpty;
}

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}
const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : kEmpty;
}
const std::string& Component::tag() const {
    return gameObject_ ? gameObject_->tag() : kEmpty;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroying() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::Wake() {
    if (awoken_) return;
    // Set before the callback, so a nested Wake does not run Awake again.
    awoken_ = true;
    Awake();
}

void Component::Enable() {
    if (!enabled_ || enabledCalled_ || IsDestroying()) return;
    enabledCalled_ = true;
    OnEnable();
    Runtime::Get().QueueStart(this);
}

void Component::Disable() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    OnDisable();
}

void Component::SetEnabled(bool on) {
    if (!CanDisable() || enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the setting changes; no callback runs here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroying()) return;
    if (on) {
        Wake();
        Enable();
    } else {
        Disable();
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Runtime::Get().StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(const Coroutine& c) {
    Runtime::Get().StopRoutine(c);
}
void Component::StopAllCoroutines() {
    Runtime::Get().StopRoutinesOf(this);
}

}  // namespace engine
