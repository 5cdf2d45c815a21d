#pragma once
// The world component of the entity layer; its steps are empty.

#include "engine/core/Component.h"

namespace Corvane::ECS {

class UECSWorld : public engine::Component {
    ENGINE_COMPONENT(UECSWorld)
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace Corvane::ECS
