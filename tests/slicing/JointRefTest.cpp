/*
 * Checks how joints are found, referred to and cut. Bodies are placed in a scene and linked by
 * joints, which are then listed through Joint2DRef, either by the object that carries them or by
 * the body they connect to. JointSlicer is given a straight slice or a drawn path and removes the
 * joints whose line it crosses. What is left is read back from the objects at once, without
 * running a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "geometry/shapes/Pair2D.h"
#include "slicing/object/Joint2DRef.h"
#include "slicing/object/JointSlicer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using slicing::Joint2DRef;
using slicing::JointSlicer;

class JointRefTest : public test_support::EngineTest {
protected:
    // The position matters to the slicing tests, since a joint's line ends at its connected body.
    // The joints are added later, through the returned body's object.
    engine::Rigidbody2D* Body(const char* name, Vector3 position) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(position);
        g->AddComponent<engine::BoxCollider2D>();
        return g->AddComponent<engine::Rigidbody2D>();
    }
};

// The target joint is added first but listed second: the order follows the kind, not the order of
// adding. A target reference leaves anchoredJoint empty, so code that goes through all kinds must
// check it before use.
TEST_F(JointRefTest, ObjectJointsComeKindByKindAndTargetsHaveNoAnchoredReference) {
    engine::Rigidbody2D* a = Body("A", {0, 0, 0});
    a->gameObject()->AddComponent<engine::TargetJoint2D>();
    a->gameObject()->AddComponent<engine::HingeJoint2D>();
    auto joints = Joint2DRef::GetJoints(*a->gameObject());
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_EQ(joints[0].type, Joint2DRef::Type::Hinge);
    EXPECT_TRUE(joints[0].hingeJoint);
    EXPECT_TRUE(joints[0].anchoredJoint);
    EXPECT_EQ(joints[1].type, Joint2DRef::Type::Target);
    EXPECT_TRUE(joints[1].targetJoint);
    EXPECT_FALSE(joints[1].anchoredJoint);
    EXPECT_EQ(joints[1].jointObject.get(), a->gameObject());
}

// With a body, only joints that connect to it are listed; without one, all connected joints are.
// Body A carries all three joints but is the connected body of none, so its list is empty.
TEST_F(JointRefTest, ConnectedJointsAreListedOnceEachAndForgetDestroyedJoints) {
    engine::Rigidbody2D* a = Body("A", {0, 0, 0});
    engine::Rigidbody2D* b = Body("B", {3, 0, 0});
    engine::Rigidbody2D* c = Body("C", {6, 0, 0});
    auto* h1 = a->gameObject()->AddComponent<engine::HingeJoint2D>();
    auto* h2 = a->gameObject()->AddComponent<engine::HingeJoint2D>();
    auto* d = a->gameObject()->AddComponent<engine::DistanceJoint2D>();
    h1->SetConnectedBody(b);
    h2->SetConnectedBody(b);
    d->SetConnectedBody(c);
    auto toB = Joint2DRef::GetJointsConnected(b);
    ASSERT_EQ(toB.size(), 2u);
    EXPECT_EQ(toB[0].GetJoint(), h1);
    EXPECT_EQ(toB[1].GetJoint(), h2);
    auto all = Joint2DRef::GetJointsConnected();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].type, Joint2DRef::Type::Distance);  // kind order within the object
    EXPECT_TRUE(Joint2DRef::GetJointsConnected(a).empty());

    // The references in toB were made before this. They must read as empty afterwards instead of
    // pointing at a joint that is gone.
    GameObject::DestroyImmediate(h1);
    EXPECT_FALSE(toB[0].GetJoint());
    EXPECT_FALSE(toB[0].anchoredJoint);
}

// The hinge's line runs from (4, 0) to (0, 0). The first slice stays at y = 5 and above and misses
// it, though a line to the connected anchor, at (4, 10) in the world, would pass x = 2 at y = 5.
// The second slice crosses y = 0 at x = 2 and cuts the hinge.
TEST_F(JointRefTest, AGestureCutsTheJointsWhoseLineItCrosses) {
    engine::Rigidbody2D* a = Body("A", {0, 0, 0});
    engine::Rigidbody2D* b = Body("B", {4, 0, 0});
    // A hinge's line runs from the connected body's position to the anchor,
    // wherever its connected anchor lies.
    auto* hinge = a->gameObject()->AddComponent<engine::HingeJoint2D>();
    hinge->SetConnectedBody(b);
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetConnectedAnchor({0, 10});
    // A joint without a connected body is never cut.
    auto* loose = a->gameObject()->AddComponent<engine::DistanceJoint2D>();
    loose->SetConnectedAnchor({5, 0});

    JointSlicer::LinearSliceJoints(
        geometry::Pair2D(Vector2{2, 5}, Vector2{2, 9}));  // only the connected anchor's line
    EXPECT_FALSE(hinge->IsDestroying());
    (void)loose;
    JointSlicer::LinearSliceJoints(geometry::Pair2D(Vector2{2, -1}, Vector2{2, 1}));
    EXPECT_TRUE(a->gameObject()->GetComponents<engine::HingeJoint2D>().empty());
    // The second slice also crosses the stretch from (0, 0) to (5, 0), so the loose joint survives
    // only because it has no connected body.
    EXPECT_EQ(a->gameObject()->GetComponents<engine::DistanceJoint2D>().size(), 1u);
}

TEST_F(JointRefTest, AFreeHandPathCutsWithAnyOfItsSegments) {
    engine::Rigidbody2D* a = Body("A", {0, 0, 0});
    engine::Rigidbody2D* b = Body("B", {4, 0, 0});
    auto* d = a->gameObject()->AddComponent<engine::DistanceJoint2D>();
    d->SetConnectedBody(b);
    // Every point lies at y = 2 or above, clear of the joint's line along y = 0 from x = 0 to 4.
    geometry::PointList path = {std::make_shared<geometry::Vector2D>(1, 3),
                                std::make_shared<geometry::Vector2D>(1, 2),
                                std::make_shared<geometry::Vector2D>(3, 2)};
    JointSlicer::ComplexSliceJoints(path);
    EXPECT_FALSE(d->IsDestroying());  // the path is not closed
    // The new last segment, from (3, 2) to (2, -1), passes y = 0 at x = 2.33, within the joint's
    // line, so this one segment is enough to cut it.
    path.push_back(std::make_shared<geometry::Vector2D>(2, -1));
    JointSlicer::ComplexSliceJoints(path);
    EXPECT_TRUE(a->gameObject()->GetComponents<engine::DistanceJoint2D>().empty());
}

}  // namespace
