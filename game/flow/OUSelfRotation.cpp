/*
 * Finds a body in Awake unless one was assigned, then drives its spin from FixedUpdate.
 */
#include "game/flow/OUSelfRotation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OUSelfRotation);

void OUSelfRotation::Fields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("hor", hor);
    v.Field("c2d", c2d);
}

void OUSelfRotation::Awake() {
    if (!c2d) c2d = engine::Handle<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
}

void OUSelfRotation::FixedUpdate() {
    // Overwrites the spin instead of adding to it, so changes from collisions last until the next
    // step. Speed 20 with hor -1 gives -20.
    if (auto* body = c2d.get()) body->SetAngularVelocity(speed * hor);
}

}  // namespace game
