/*
 * Checks that cutting an object in two hands its joints to the right pieces, both for a joint on
 * the object itself and for one on another object that connects to it. A door is cut along x = 0,
 * with a hinge anchored in its right half and a rope attached to its left half. The test then
 * looks at the joints on the pieces and runs more frames to see that the hinge still holds
 * physically.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "slicing/object/Joint2DRef.h"
#include "tests/slicing/SliceScene.h"

namespace slicing_tests {
namespace {

using engine::GameObject;
using engine::Vector2;
using geometry::Pair2D;
using slicing::Dezera2R;

using SliceJointsTest = SliceSceneTest;

TEST_F(SliceJointsTest, JointsFollowThePiecesThatHoldTheirAnchors) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({5, 0, 0});
    auto* wallBody = wall->AddComponent<engine::Rigidbody2D>();
    wallBody->SetBodyType(engine::RigidbodyType2D::Static);

    Dezera2R* door = SpriteBox("Door", {0, 0, 0});
    door->supportJoints = true;
    auto* hinge = door->gameObject()->AddComponent<engine::HingeJoint2D>();
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetConnectedBody(wallBody);
    // Both anchors meet at world x 0.5: the door at 0 plus 0.5, and the wall at 5 minus 4.5. With
    // automatic anchors off, these values stay as set.
    hinge->SetAnchor({0.5f, 0});
    hinge->SetConnectedAnchor({-4.5f, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 30});

    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition({-0.5f, 3, 0});
    auto* rope = lamp->AddComponent<engine::DistanceJoint2D>();
    rope->SetAutoConfigureConnectedAnchor(false);
    rope->SetConnectedBody(door->GetRigibody());
    // Lies left of the cut at x = 0, so the rope belongs to the other piece than the hinge.
    rope->SetConnectedAnchor({-0.5f, 0.5f});
    Frames(1);

    std::vector<geometry::Slice2DPtr> results;
    InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{0, -5}, Vector2{0, 5})); });
    ASSERT_EQ(results.size(), 1u);
    auto pieces = Pieces(results[0]);
    ASSERT_EQ(pieces.size(), 2u);
    // The order of the pieces is not assumed; the one carrying a hinge is taken as the right one.
    GameObject* right = pieces[0]->GetComponent<engine::HingeJoint2D>() ? pieces[0] : pieces[1];
    GameObject* left = right == pieces[0] ? pieces[1] : pieces[0];
    EXPECT_TRUE(left->GetComponents<engine::HingeJoint2D>().empty());
    auto hinges = right->GetComponents<engine::HingeJoint2D>();
    ASSERT_EQ(hinges.size(), 1u);
    // The hinge keeps its settings, so it still holds the piece to the wall.
    EXPECT_EQ(hinges[0]->connectedBody(), wallBody);
    EXPECT_EQ(hinges[0]->anchor(), Vector2(0.5f, 0));
    EXPECT_EQ(hinges[0]->connectedAnchor(), Vector2(-4.5f, 0));
    EXPECT_TRUE(hinges[0]->useLimits());
    EXPECT_EQ(hinges[0]->limits().min, -30.0f);
    // The lamp's rope now holds the piece under its connected anchor.
    EXPECT_EQ(rope->connectedBody(), left->GetComponent<engine::Rigidbody2D>());
    Frames(30);
    EXPECT_NEAR(hinges[0]->WorldAnchor().x, 0.5f, 0.05f);  // held at the hinge
    EXPECT_LT(left->transform()->position().y, 0.5f);
}

}  // namespace
}  // namespace slicing_tests
