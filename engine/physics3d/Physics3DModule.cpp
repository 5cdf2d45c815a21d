// Registers the 3D physics components. The anchor symbol below is pulled in
// by the library's link options, so the registrations stay in every program
// that links the library.

#include "engine/core/ComponentRegistry.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

extern "C" {
int engine_physics3d_module = 1;
}

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody);
ENGINE_REGISTER_COMPONENT(BoxCollider);
ENGINE_REGISTER_COMPONENT(SphereCollider);
ENGINE_REGISTER_COMPONENT(CapsuleCollider);

}  // namespace engine
