/*
 * Moves a box along posList in fixed steps, then lets it be opened once. isMoving gives way to
 * isArrived when index runs past the last waypoint, and PlayParticle trades isArrived for
 * isPlayParticle, so a second call returns false.
 */
#include "game/flow/TrashBox.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/resources/AudioMa.h"
#include "game/flow/GameEvents.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashBox);

void TrashBox::Fields(engine::FieldVisitor& v) {
    v.Field("posList", posList);
    v.Field("speed", speed);
    v.Field("downSpeed", downSpeed);
    v.Field("boomParticle", boomParticle);
    v.Field("trashBoxAnim", trashBoxAnim);
    v.Field("handPos", handPos);
}

void TrashBox::Awake() {
    if (!trashBoxAnim)
        trashBoxAnim = engine::Handle<engine::Animator>(GetComponentInChildren<engine::Animator>());
}

void TrashBox::FixedUpdate() {
    if (!isMoving) return;
    // An empty posList arrives on the first step. Clearing isMoving keeps the event from being
    // sent again.
    if (index >= static_cast<int>(posList.size())) {
        isMoving = false;
        isArrived = true;
        Corvane::EventMa::Notify(TrashBoxArrivedEvent::EventId);
        return;
    }
    const engine::Transform* target = posList[static_cast<std::size_t>(index)].get();
    if (!target) {
        ++index;  // a missing waypoint is passed
        return;
    }
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 to = target->position() - at;
    const float distance = glm::length(to);
    // The index advances before the speed is chosen: on nearing waypoint 1 it becomes 2, so this
    // step already uses speed, though it still heads for waypoint 1.
    if (distance < kReachDistance) ++index;
    const float legSpeed = index < kDownLegs ? downSpeed : speed;
    // A box exactly on its waypoint has no direction, and dividing by zero would spoil the
    // position.
    if (distance > 0.0f)
        transform()->SetPosition(at + to / distance * engine::Time::fixedDeltaTime() * legSpeed);
}

bool TrashBox::PlayParticle() {
    if (!isArrived) return false;
    if (boomParticle) boomParticle->SetActive(true);
    isArrived = false;
    isPlayParticle = true;
    if (trashBoxAnim) trashBoxAnim->Play(kOpenState);
    Corvane::AudioMa::PlayAudio(kOpenSound);
    return true;
}

}  // namespace game
