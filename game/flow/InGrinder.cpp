/*
 * Lists the objects with a Dezera2R that have entered the trigger, keyed by instance ID, so that
 * Check can tell whether the zone is clear. The last instance to wake is the one that I() returns.
 */
#include "game/flow/InGrinder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics2d/Collider2D.h"
#include "slicing/object/Dezera2R.h"

namespace game {

ENGINE_REGISTER_COMPONENT(InGrinder);

void InGrinder::Awake() {
    instance_ = engine::Handle<InGrinder>(this);
}

void InGrinder::OnDestroy() {
    // An older instance destroyed after a newer one woke must not clear the newer one's
    // registration.
    if (instance_.get() == this) instance_.reset();
}

void InGrinder::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || !object->GetComponent<slicing::Dezera2R>()) return;
    itemDic.try_emplace(object->GetInstanceID(), object);
}

void InGrinder::OnTriggerExit2D(engine::Collider2D* other) {
    if (engine::GameObject* object = other ? other->gameObject() : nullptr)
        itemDic.erase(object->GetInstanceID());
}

bool InGrinder::Check() const {
    // Destroyed or deactivated objects may still be listed, so each handle is tested; an empty
    // list gives true.
    for (const auto& [id, object] : itemDic)
        if (object && object->activeInHierarchy()) return false;
    return true;
}

}  // namespace game
