#include "game/flow/OUSelfDestroy.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OUSelfDestroy);

void OUSelfDestroy::Fields(engine::FieldVisitor& v) {
    v.Field("time", time);
}

void OUSelfDestroy::Start() {
    startedAt_ = engine::Time::realtimeSinceStartup();
}

void OUSelfDestroy::Update() {
    if (engine::Time::realtimeSinceStartup() - startedAt_ < time) return;
    engine::GameObject* self = gameObject();
    self->SetActive(false);
    engine::GameObject::DestroyImmediate(self);
}

}  // namespace game
