#pragma once
// Deactivates its own object when created.

#include "engine/core/Component.h"

namespace game {

class OUSelfInActive : public engine::Component {
    ENGINE_COMPONENT(OUSelfInActive)
public:
    void Awake() override;
};

}  // namespace game
