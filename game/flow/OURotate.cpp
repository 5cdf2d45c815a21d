/*
 * Accumulates an angle frame by frame and writes it as the object's whole rotation.
 */
#include "game/flow/OURotate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OURotate);

void OURotate::Fields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
}

void OURotate::Update() {
    angle_ += speed * engine::Time::deltaTime();
    // Starts from zero, replacing any rotation set in the scene.
    transform()->SetEulerAngles({0.0f, 0.0f, angle_});
}

}  // namespace game
