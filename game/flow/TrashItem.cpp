/*
 * Moves its object straight toward endPoint at speed units per second and deactivates it once it
 * is closer than kArriveDistance. Without an endPoint, Update does nothing.
 */
#include "game/flow/TrashItem.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashItem);

void TrashItem::Fields(engine::FieldVisitor& v) {
    v.Field("endPoint", endPoint);
    v.Field("speed", speed);
}

void TrashItem::Update() {
    if (!endPoint) return;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 to = endPoint->position() - at;
    const float distance = glm::length(to);
    if (distance < kArriveDistance) gameObject()->SetActive(false);
    // The check avoids dividing by zero when the piece sits exactly on endPoint.
    if (distance > 0.0f) transform()->SetPosition(at + to / distance * speed * engine::Time::deltaTime());
}

}  // namespace game
