/*
 * Registers the component and declares its name as a field for the engine's visitor.
 */
#include "framework/core/physics/PhysicsID.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(PhysicsID);

void PhysicsID::Fields(engine::FieldVisitor& v) {
    v.Field("name", name);
}

}  // namespace Corvane
