#pragma once
// The game's speed: ApplySpeed makes it the engine's time scale (1 normal,
// 0 pauses time-based motion).

#include "engine/core/Component.h"

namespace Corvane {

class GameSpeedMB : public engine::Component {
    ENGINE_COMPONENT(GameSpeedMB)
public:
    void Fields(engine::FieldVisitor& v) override;
    void ApplySpeed();

    float speed = 1.0f;
};

}  // namespace Corvane
