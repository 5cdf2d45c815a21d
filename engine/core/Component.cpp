#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
const std::string kEmpty;
}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : kEmpty; }
const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag() : kEmpty; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroying() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (!CanDisable() || enabled_ == on) return;
    enabled_ = on;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroying()) return;
    if (on) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        if (!enabledCalled_ && enabled_) {
            enabledCalled_ = true;
            OnEnable();
            Runtime::Get().QueueStart(this);
        }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

Coroutine Component::StartCoroutine(Routine routine) { return Runtime::Get().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(const Coroutine& c) { Runtime::Get().StopRoutine(c); }
void Component::StopAllCoroutines() { Runtime::Get().StopRoutinesOf(this); }

}  // namespace engine
