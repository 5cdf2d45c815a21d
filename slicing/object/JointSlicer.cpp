/*
 * Destroys the connected joints of the scene that a straight slice or a drawn path crosses. Both
 * entry points take the records from Joint2DRef::GetJointsConnected, turn each into a line with
 * GetJointLine and test it for intersection; records without a line are passed over.
 */
#include "slicing/object/JointSlicer.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "geometry/shapes/Math2D.h"
#include "slicing/object/Joint2DRef.h"

namespace slicing {

using geometry::Pair2D;

bool JointSlicer::GetJointLine(const Joint2DRef& ref, Pair2D& line) {
    // Empty for a destroyed joint and for a kind without anchors; `line` is left as it was
    // whenever the result is false.
    const engine::AnchoredJoint2D* joint = ref.anchoredJoint.get();
    // A joint to a body on its way out is not cut.
    if (!joint || !joint->connectedBody() || joint->connectedBody()->IsDestroying()) return false;
    const engine::Vector2 anchor = joint->WorldAnchor();
    engine::Vector2 start;
    if (ref.type == Joint2DRef::Type::Hinge) {
        const engine::Vector3 p = joint->connectedBody()->transform()->position();
        start = {p.x, p.y};
    } else {
        start = joint->WorldConnectedAnchor();
    }
    line = Pair2D(start, anchor);
    return true;
}

void JointSlicer::LinearSliceJoints(const Pair2D& slice) {
    if (!slice.HasEnds()) return;
    for (const Joint2DRef& ref : Joint2DRef::GetJointsConnected()) {
        Pair2D line;
        if (!GetJointLine(ref, line)) continue;
        if (geometry::Math2D::LineIntersectLine(slice, line)) engine::GameObject::Destroy(ref.GetJoint());
    }
}

void JointSlicer::ComplexSliceJoints(const geometry::PointList& slice) {
    if (slice.size() < 2) return;
    // Three points give two segments, as the last is not joined to the first.
    const std::vector<Pair2D> segments = Pair2D::GetList(slice, false);
    for (const Joint2DRef& ref : Joint2DRef::GetJointsConnected()) {
        Pair2D line;
        if (!GetJointLine(ref, line)) continue;
        for (const Pair2D& segment : segments) {
            if (!geometry::Math2D::LineIntersectLine(segment, line)) continue;
            engine::GameObject::Destroy(ref.GetJoint());
            // One crossing is enough; going on could destroy the same joint again.
            break;
        }
    }
}

}  // namespace slicing
