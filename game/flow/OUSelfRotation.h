#pragma once
// Keeps a body spinning: at each physics step its angular velocity is set
// to speed times hor (degrees a second; hor picks the direction).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class OUSelfRotation : public engine::Component {
    ENGINE_COMPONENT(OUSelfRotation)
public:
    float speed = 20.0f;
    float hor = 1.0f;
    engine::Handle<engine::Rigidbody2D> c2d;  // own when unset

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game
