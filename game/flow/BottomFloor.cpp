/*
 * Hands objects that carry a SliceItem to the Grinder when they enter the trigger; a null
 * collider, any other object or a missing Grinder leaves the call without effect.
 */
#include "game/flow/BottomFloor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "game/flow/Grinder.h"
#include "game/flow/SliceItem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BottomFloor);

void BottomFloor::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || !object->GetComponent<SliceItem>()) return;
    if (Grinder* grinder = Grinder::Find()) grinder->JiaRecoveryGO(*object);
}

}  // namespace game
