/*
 * Moves a landing sliceable piece to the small-piece layer when its area is within the grinder's
 * recoveryArea. The grinder comes from the field or, failing that, from the search in Awake;
 * without one, collisions are ignored.
 */
#include "game/flow/GrinderGround.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collision2D.h"
#include "game/flow/GameController.h"
#include "game/flow/GameLayers.h"
#include "game/flow/Grinder.h"
#include "game/flow/SliceItem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GrinderGround);

void GrinderGround::Fields(engine::FieldVisitor& v) {
    v.Field("grinder", grinder);
}

void GrinderGround::Awake() {
    if (!grinder) grinder = engine::Handle<Grinder>(gameObject()->GetComponentInParent<Grinder>());
}

void GrinderGround::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* object = collision.gameObject;
    if (!object || !grinder || !object->GetComponent<SliceItem>()) return;
    // The limit itself still counts: with recoveryArea at 0.2, a piece of 0.15 changes layer and
    // one of 0.25 stays.
    if (GameController::AreaOf(*object) > grinder->recoveryArea) return;
    if (const int layer = GameLayers::Get(GameLayers::kSmallPiece); layer >= 0) object->SetLayer(layer);
}

}  // namespace game
