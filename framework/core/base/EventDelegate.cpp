/*
 * Decides when two handlers count as the same and whether a handler's target still lives, which
 * the bus asks before it calls one.
 */
#include "framework/core/base/EventDelegate.h"

namespace Corvane {

bool EventDelegate::operator==(const EventDelegate& o) const {
    return targetKey_ == o.targetKey_ && function_ == o.function_ && functionBytes_ == o.functionBytes_;
}

bool EventDelegate::HasLiveTarget() const {
    if (!hasTarget_) return false;
    // An engine object counts as gone once its destruction has begun, even while still owned. For
    // other targets `object_` is empty, so `shared_` decides.
    if (auto obj = object_.lock()) return !obj->IsDestroying();
    return !shared_.expired();
}

void EventDelegate::Invoke(std::span<std::any> args) const {
    if (invoke_) invoke_(args);
}

void EventDelegate::SetObjectTarget(engine::Object* target) {
    targetKey_ = target;
    hasTarget_ = target != nullptr;
    if (target) {
        // Objects not owned by the engine (no shared owner) count as gone.
        object_ = target->weak_from_this();
        if (object_.expired()) hasTarget_ = false;
    }
}

}  // namespace Corvane
