/*
 * Gathers the 2D joints of one object or of the whole scene as Joint2DRef records, each tagged
 * with its kind and holding a handle in the field of that kind. The per-object listing runs a
 * templated append kind by kind. The scene queries share a search that finds objects with a
 * fitting anchored joint, lists each object once and filters its records with the same test.
 * GetJoint turns a record back into a base pointer by its kind.
 */
#include "slicing/object/Joint2DRef.h"

#include <functional>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/FrictionJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RelativeJoint2D.h"
#include "engine/physics2d/SliderJoint2D.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "engine/physics2d/WheelJoint2D.h"

namespace slicing {

using engine::GameObject;

engine::Joint2D* Joint2DRef::GetJoint() const {
    switch (type) {
        case Type::Distance:
            return distanceJoint.get();
        case Type::Fixed:
            return fixedJoint.get();
        case Type::Friction:
            return frictionJoint.get();
        case Type::Hinge:
            return hingeJoint.get();
        case Type::Relative:
            return relativeJoint.get();
        case Type::Slider:
            return sliderJoint.get();
        case Type::Spring:
            return springJoint.get();
        case Type::Target:
            return targetJoint.get();
        case Type::Wheel:
            return wheelJoint.get();
    }
    // Reached only when type holds a value outside the enum, since every enumerator returns above.
    return nullptr;
}

namespace {

// The member pointer picks which handle is filled, so kind and field must be passed as a matching
// pair, or GetJoint would read an empty handle.
template <class J>
void Append(const GameObject& g, Joint2DRef::Type type, engine::Handle<J> Joint2DRef::*field,
            std::vector<Joint2DRef>& out) {
    for (J* j : g.GetComponents<J>()) {
        Joint2DRef ref(type);
        ref.jointObject = engine::Handle<GameObject>(const_cast<GameObject*>(&g));
        ref.*field = engine::Handle<J>(j);
        // A kind not derived from AnchoredJoint2D leaves anchoredJoint empty, and
        // JointSlicer::GetJointLine then refuses the record.
        if constexpr (std::is_base_of_v<engine::AnchoredJoint2D, J>)
            ref.anchoredJoint = engine::Handle<engine::AnchoredJoint2D>(j);
        out.push_back(std::move(ref));
    }
}

// The anchored joints of the scene that pass `keep`, each object taken at
// its first such joint and then listed kind by kind.
std::vector<Joint2DRef> Connected(const std::function<bool(const engine::Joint2D&)>& keep) {
    std::vector<Joint2DRef> out;
    std::unordered_set<const GameObject*> seen;
    for (engine::Joint2D* j : engine::Physics2D::GetJoints()) {
        if (!dynamic_cast<engine::AnchoredJoint2D*>(j) || !keep(*j)) continue;
        const GameObject* g = j->gameObject();
        // The insert comes after the keep test, so an object whose first joint fails can still be
        // taken at a later one. An object with two fitting hinges turns up twice but is listed
        // once, giving two records, not four.
        if (!seen.insert(g).second) continue;
        for (Joint2DRef& ref : Joint2DRef::GetJoints(*g)) {
            // The object was chosen for an anchored joint but may carry a target joint too.
            if (ref.type == Joint2DRef::Type::Target) continue;
            const engine::Joint2D* joint = ref.GetJoint();
            if (joint && keep(*joint)) out.push_back(std::move(ref));
        }
    }
    return out;
}

}  // namespace

std::vector<Joint2DRef> Joint2DRef::GetJoints(const GameObject& g) {
    std::vector<Joint2DRef> out;
    Append(g, Type::Distance, &Joint2DRef::distanceJoint, out);
    Append(g, Type::Fixed, &Joint2DRef::fixedJoint, out);
    Append(g, Type::Friction, &Joint2DRef::frictionJoint, out);
    Append(g, Type::Hinge, &Joint2DRef::hingeJoint, out);
    Append(g, Type::Slider, &Joint2DRef::sliderJoint, out);
    Append(g, Type::Spring, &Joint2DRef::springJoint, out);
    Append(g, Type::Wheel, &Joint2DRef::wheelJoint, out);
    Append(g, Type::Target, &Joint2DRef::targetJoint, out);
    return out;
}

std::vector<Joint2DRef> Joint2DRef::GetJointsConnected(const engine::Rigidbody2D* body) {
    // A null body would otherwise match every anchored joint that has no connected body.
    if (!body) return {};
    return Connected([body](const engine::Joint2D& j) { return j.connectedBody() == body; });
}

std::vector<Joint2DRef> Joint2DRef::GetJointsConnected() {
    return Connected([](const engine::Joint2D& j) { return j.connectedBody() != nullptr; });
}

}  // namespace slicing
