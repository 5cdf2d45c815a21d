#pragma once
// Removes its object `time` seconds of real time after it starts, whatever
// the time scale: deactivated, then destroyed at once.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class OUSelfDestroy : public engine::Component {
    ENGINE_COMPONENT(OUSelfDestroy)
public:
    float time = 1.0f;

    // An active copy of `original` at `position`, removed `seconds` of real
    // time after it starts; null when the copy cannot be made.
    static engine::GameObject* Spawn(const engine::GameObject& original, const engine::Vector3& position,
                                     float seconds);

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    float startedAt_ = 0.0f;
};

}  // namespace game
