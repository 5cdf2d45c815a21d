#pragma once
// Removes its object `time` seconds of real time after it starts, whatever
// the time scale: deactivated, then destroyed at once.

#include "engine/core/Component.h"

namespace game {

class OUSelfDestroy : public engine::Component {
    ENGINE_COMPONENT(OUSelfDestroy)
public:
    float time = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    float startedAt_ = 0.0f;
};

}  // namespace game
