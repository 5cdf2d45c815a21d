// Registers the 2D physics components and the physics material loader.
// The anchor symbol below is pulled in by the library's link options, so the
// registrations stay in every program that links the library.

#include "engine/core/AssetLoaders.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/FrictionJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/RelativeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SliderJoint2D.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "engine/physics2d/WheelJoint2D.h"

extern "C" {
int engine_physics2d_module = 1;
}

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody2D);
ENGINE_REGISTER_COMPONENT(BoxCollider2D);
ENGINE_REGISTER_COMPONENT(CircleCollider2D);
ENGINE_REGISTER_COMPONENT(CapsuleCollider2D);
ENGINE_REGISTER_COMPONENT(PolygonCollider2D);
ENGINE_REGISTER_COMPONENT(EdgeCollider2D);
ENGINE_REGISTER_COMPONENT(DistanceJoint2D);
ENGINE_REGISTER_COMPONENT(FixedJoint2D);
ENGINE_REGISTER_COMPONENT(FrictionJoint2D);
ENGINE_REGISTER_COMPONENT(HingeJoint2D);
ENGINE_REGISTER_COMPONENT(RelativeJoint2D);
ENGINE_REGISTER_COMPONENT(SliderJoint2D);
ENGINE_REGISTER_COMPONENT(SpringJoint2D);
ENGINE_REGISTER_COMPONENT(TargetJoint2D);
ENGINE_REGISTER_COMPONENT(WheelJoint2D);

namespace {
const bool materialLoader = [] {
    AssetLoaders::Register(PhysicsMaterial2D::kAssetType, [](const std::string& p) -> std::shared_ptr<Asset> {
        return PhysicsMaterial2D::Load(p);
    });
    return true;
}();
}  // namespace

}  // namespace engine
