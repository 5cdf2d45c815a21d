/*
 * Counts real time from Start and removes the whole object once the time is up. Spawn attaches the
 * component to a fresh copy, so effects clean themselves up.
 */
#include "game/flow/OUSelfDestroy.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OUSelfDestroy);

void OUSelfDestroy::Fields(engine::FieldVisitor& v) {
    v.Field("time", time);
}

engine::GameObject* OUSelfDestroy::Spawn(const engine::GameObject& original, const engine::Vector3& position,
                                         float seconds) {
    engine::GameObject* copy = engine::GameObject::Instantiate(&original);
    if (!copy) return nullptr;
    copy->transform()->SetPosition(position);
    // Set before the copy is activated, so the delay is in place when its updates begin.
    copy->AddComponent<OUSelfDestroy>()->time = seconds;
    copy->SetActive(true);
    return copy;
}

void OUSelfDestroy::Start() {
    startedAt_ = engine::Time::realtimeSinceStartup();
}

void OUSelfDestroy::Update() {
    if (engine::Time::realtimeSinceStartup() - startedAt_ < time) return;
    // Kept in a local because this component goes with its object; no member may be used after the
    // destroy.
    engine::GameObject* self = gameObject();
    self->SetActive(false);
    engine::GameObject::DestroyImmediate(self);
}

}  // namespace game
