/*
 * Switches its object off from Awake, so it must be reactivated from elsewhere.
 */
#include "game/flow/OUSelfInActive.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OUSelfInActive);

void OUSelfInActive::Awake() {
    gameObject()->SetActive(false);
}

}  // namespace game
