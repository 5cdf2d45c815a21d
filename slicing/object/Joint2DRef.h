#pragma once
// One 2D joint of any kind, with the object that carries it. References
// are weak: a destroyed joint leaves a record whose handles test false.

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class AnchoredJoint2D;
class DistanceJoint2D;
class FixedJoint2D;
class FrictionJoint2D;
class GameObject;
class HingeJoint2D;
class Joint2D;
class RelativeJoint2D;
class Rigidbody2D;
class SliderJoint2D;
class SpringJoint2D;
class TargetJoint2D;
class WheelJoint2D;
}  // namespace engine

namespace slicing {

class Joint2DRef {
public:
    enum class Type : std::int32_t {
        Distance = 0,
        Fixed = 1,
        Friction = 2,
        Hinge = 3,
        Relative = 4,
        Slider = 5,
        Spring = 6,
        Target = 7,
        Wheel = 8,
    };

    Type type;
    engine::Handle<engine::GameObject> jointObject;
    engine::Handle<engine::DistanceJoint2D> distanceJoint;
    engine::Handle<engine::FixedJoint2D> fixedJoint;
    engine::Handle<engine::FrictionJoint2D> frictionJoint;
    engine::Handle<engine::HingeJoint2D> hingeJoint;
    engine::Handle<engine::RelativeJoint2D> relativeJoint;
    engine::Handle<engine::SliderJoint2D> sliderJoint;
    engine::Handle<engine::SpringJoint2D> springJoint;
    engine::Handle<engine::TargetJoint2D> targetJoint;
    engine::Handle<engine::WheelJoint2D> wheelJoint;
    // Every kind but Target.
    engine::Handle<engine::AnchoredJoint2D> anchoredJoint;

    explicit Joint2DRef(Type kind) : type(kind) {}

    // The joint of this record's kind; null once it is destroyed.
    engine::Joint2D* GetJoint() const;

    // The object's joints: distance, fixed, friction, hinge, slider,
    // spring, wheel, target; within a kind in the object's order.
    static std::vector<Joint2DRef> GetJoints(const engine::GameObject& gameObject);
    // The scene's joints (not relative or target) whose connected body is
    // `body`, object by object in the scene search's order.
    static std::vector<Joint2DRef> GetJointsConnected(const engine::Rigidbody2D* body);
    // The same for every joint that has a connected body.
    static std::vector<Joint2DRef> GetJointsConnected();
};

}  // namespace slicing
