#pragma once
// The level's bottom floor: a piece falling onto it leaves play by the
// grinder's track recovery, without scoring.

#include "engine/core/Component.h"

namespace game {

class BottomFloor : public engine::Component {
    ENGINE_COMPONENT(BottomFloor)
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
