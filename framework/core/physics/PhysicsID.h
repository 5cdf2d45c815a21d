#pragma once
// Tags a collider's object with a name of its own.

#include <string>

#include "engine/core/Component.h"

namespace Corvane {

class PhysicsID : public engine::Component {
    ENGINE_COMPONENT(PhysicsID)
public:
    // Hides Component::name(): reach the object's name through gameObject().
    std::string name;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Corvane
