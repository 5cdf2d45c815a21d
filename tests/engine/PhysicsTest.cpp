// 3D physics on Bullet: bodies fall and rest, casts report the nearest hit
// and its distance, contacts and triggers reach both objects, and a camera's
// screen ray picks what is under the pointer.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FoldRuns.h"
#include "tests/support/Physics3DScene.h"

using namespace engine;

namespace {

// Keeps each callback as one line of text, the event and the other collider's name, in order of
// arrival, so a test can compare a whole history with a list of strings.
class Recorder3D : public Component {
    ENGINE_COMPONENT(Recorder3D)
public:
    std::vector<std::string> events;
    // Full copies for the enter events, because the tests look at the contact points and the other
    // object; stay and exit leave text alone.
    std::vector<Collision> enters;
    void OnCollisionEnter(const Collision& c) override {
        Add("CollisionEnter", c.collider);
        enters.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.collider); }
    void OnTriggerEnter(Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Add("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Add("TriggerExit", other); }

    // How many steps a contact lasts depends on timing, so the tests compare this folded list,
    // where a run of equal events stands once, and check the order instead of the count.
    std::vector<std::string> Folded() const { return test_support::FoldRuns(events); }

private:
    // Reads the name during the callback, so the other collider must still be alive then, even
    // when the exit comes from its own destruction.
    void Add(const char* what, Collider* other) { events.push_back(std::string(what) + " " + other->name()); }
};

class PhysicsTest : public test_support::EngineTest {
protected:
    // Adds no Rigidbody, so the box stays where it is put; FallingBox adds one to make it move.
    GameObject* Box(const char* name, const Vector3& position, const Vector3& size, bool trigger = false) {
        GameObject* g = test_support::PlaceBox(name, position, size, trigger);
        g->AddComponent<Recorder3D>();
        return g;
    }
    // The fixed name "Crate" is part of the event strings that the tests expect.
    GameObject* FallingBox(const Vector3& position) {
        GameObject* g = Box("Crate", position, {1, 1, 1});
        g->AddComponent<Rigidbody>();
        return g;
    }
};

TEST_F(PhysicsTest, BodyFallsAndRestsOnABox) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject* crate = FallingBox({0, 4, 0});
    // A frame is 0.02 s, so this is 0.2 s of falling. The 3 units down to the rest height take
    // about 0.8 s, or 40 frames, which leaves over 100 of the 150 frames to settle.
    Frames(10);
    EXPECT_LT(crate->transform()->position().y, 4.0f);
    Frames(140);
    const Vector3 p = crate->transform()->position();
    // Rest height is the ground's top plus half the crate: 0.5 + 0.5 = 1.
    EXPECT_NEAR(p.y, 1.0f, 0.05f);  // the ground's top is at 0.5
    EXPECT_NEAR(p.x, 0.0f, 0.01f);
    EXPECT_NEAR(glm::length(crate->GetComponent<Rigidbody>()->velocity()), 0.0f, 0.05f);

    const auto& enters = crate->GetComponent<Recorder3D>()->enters;
    ASSERT_FALSE(enters.empty());
    // Without a contact the loop below would run zero times and check nothing.
    ASSERT_GT(enters.front().contactCount(), 0);
    for (const ContactPoint& c : enters.front().contacts) {
        EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);  // from the ground up towards the crate
        EXPECT_NEAR(c.point.y, 0.5f, 0.05f);
    }
    EXPECT_EQ(enters.front().gameObject->name(), "Ground");
}

TEST_F(PhysicsTest, GravityAndConstraintsShapeTheMotion) {
    // With gravity off and no velocity nothing may move this body, hence the exact comparison
    // further down.
    GameObject* still = FallingBox({0, 5, 0});
    still->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* sideways = FallingBox({5, 5, 0});
    auto* rb = sideways->GetComponent<Rigidbody>();
    // Gravity stays on for this body, so the frozen y axis alone must hold it up, and the frozen
    // rotation must cancel the spin set below while the x velocity still counts.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1, 0, 0});
    rb->SetAngularVelocity({0, 0, 3});
    Frames(50);
    EXPECT_EQ(still->transform()->position(), Vector3(0, 5, 0));
    EXPECT_NEAR(sideways->transform()->position().y, 5.0f, 1e-4f);
    // 50 frames of 0.02 s at speed 1 carry it from x = 5 to 6; the tolerance is one frame's
    // travel.
    EXPECT_NEAR(sideways->transform()->position().x, 6.0f, 0.02f);
    // A quaternion and its negative are the same rotation, so w may be 1 or -1 for an unturned
    // body.
    EXPECT_NEAR(std::fabs(sideways->transform()->rotation().w), 1.0f, 1e-4f);

    // Gravity is global and is not set back here; tests that drop bodies need the default again
    // before they start.
    Physics::SetGravity({0, 0, 0});
    GameObject* floating = FallingBox({10, 5, 0});
    Frames(10);
    EXPECT_EQ(floating->transform()->position(), Vector3(10, 5, 0));
}

TEST_F(PhysicsTest, CastsReportTheNearestHitAndItsDistance) {
    // A 2-unit box at the origin; casts start 10 units in front of it.
    GameObject* target = Box("Target", {0, 0, 0}, {2, 2, 2});
    GameObject* near = Box("Near", {3, 0, 0}, {2, 2, 2});
    // Bit 8 is the one that the mask ~(1 << 8) clears in the "masked out layer" case.
    near->SetLayer(8);
    struct Case {
        const char* what;
        int kind;  // 0 ray, 1 sphere of radius 0.5, 2 box of half size 0.5
        Vector3 origin, direction;
        float maxDistance;
        int mask;
        const char* hit;  // null for a miss
        float distance;
        bool headOn = true;  // the hit normal faces the cast
    };
    // Distance is how far the cast shape's centre travels. The target's face is at z = -1, so a
    // ray from -10 goes 9 and a sphere of radius 0.5 stops at 8.5; limits of 8.9 and 8.4 just
    // miss. Along x the near box ends at 4 (10 - 4 = 6) and the target at 1 (10 - 1 = 9). The
    // grazing sphere passes 0.4 above the edge, and 0.3² + 0.4² = 0.5², so it stops at x = 4.3
    // after 5.7.
    const Case cases[] = {
        {"ray ahead", 0, {0, 0, -10}, {0, 0, 1}, 100, Physics::AllLayers, "Target", 9.0f},
        {"sphere ahead", 1, {0, 0, -10}, {0, 0, 1}, 100, Physics::AllLayers, "Target", 8.5f},
        {"box ahead", 2, {0, 0, -10}, {0, 0, 1}, 100, Physics::AllLayers, "Target", 8.5f},
        {"unnormalised direction", 0, {0, 0, -10}, {0, 0, 5}, 100, Physics::AllLayers, "Target", 9.0f},
        {"ray short of it", 0, {0, 0, -10}, {0, 0, 1}, 8.9f, Physics::AllLayers, nullptr, 0},
        {"sphere short of it", 1, {0, 0, -10}, {0, 0, 1}, 8.4f, Physics::AllLayers, nullptr, 0},
        {"ray aside", 0, {0, 0, -10}, {0, 1, 0}, 100, Physics::AllLayers, nullptr, 0},
        {"box aside", 2, {0, 0, -10}, {1, 0, 0}, 100, Physics::AllLayers, nullptr, 0},
        {"nearest first", 0, {10, 0, 0}, {-1, 0, 0}, 100, Physics::AllLayers, "Near", 6.0f},
        {"masked out layer", 0, {10, 0, 0}, {-1, 0, 0}, 100, ~(1 << 8), "Target", 9.0f},
        // The sphere meets the box's top edge where its centre is 0.3 short of x = 4.
        {"sphere grazes the near box",
         1,
         {10, 1.4f, 0},
         {-1, 0, 0},
         100,
         Physics::AllLayers,
         "Near",
         5.7f,
         false},
        {"zero direction", 0, {0, 0, -10}, {0, 0, 0}, 100, Physics::AllLayers, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so a miss cannot show the hit of the case before.
        RaycastHit hit;
        bool got = false;
        if (c.kind == 0)
            got = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        else if (c.kind == 1)
            got = Physics::SphereCast(c.origin, 0.5f, c.direction, hit, c.maxDistance, c.mask);
        else
            got = Physics::BoxCast(c.origin, {0.5f, 0.5f, 0.5f}, c.direction, hit, QuaternionIdentity(),
                                   c.maxDistance, c.mask);
        ASSERT_EQ(got, c.hit != nullptr);
        ASSERT_EQ(static_cast<bool>(hit), got);
        if (!c.hit) continue;
        EXPECT_EQ(hit.collider->name(), c.hit);
        EXPECT_EQ(hit.transform, hit.collider->transform());
        EXPECT_NEAR(hit.distance, c.distance, 0.06f);
        // A grazing hit has a slanted normal: from the edge to the sphere's centre is (0.6, 0.8,
        // 0), whose dot product with the cast direction is -0.6, not -1.
        if (c.headOn) {
            EXPECT_NEAR(glm::dot(hit.normal, Normalized(c.direction)), -1.0f, 1e-3f);
        }
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.z, -1.0f, 1e-3f);

    // Moving a collider is seen by the next cast, without a step.
    target->transform()->SetPosition({0, 0, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    // The target's front face is now at z = 4 - 1 = 3, which is 13 from the origin of the ray.
    EXPECT_NEAR(hit.distance, 13.0f, 1e-3f);
}

TEST_F(PhysicsTest, CastsSkipTriggersWhenAskedAndRefuseBadArguments) {
    Box("Wall", {0, 0, 0}, {2, 2, 2});
    // The trigger spans z = -6 to -4, in front of the wall, so it is the nearest hit as long as
    // queries see triggers.
    Box("Mist", {0, 0, -5}, {2, 2, 2}, true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Mist");
    // A global switch like gravity: it affects every later cast in this test.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::SphereCast({0, 0, -10}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Wall");

    EXPECT_FALSE(Physics::SphereCast({0, 0, -10}, -1.0f, {0, 0, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, {0, 0, 1}, hit));
    // The half extents are valid here; the quaternion of length zero, which is no rotation, is
    // what gets refused.
    EXPECT_FALSE(Physics::BoxCast({0, 0, -10}, {1, 1, 1}, {0, 0, 1}, hit, Quaternion(0, 0, 0, 0)));
    // The last successful cast left the wall in this variable, so the refused casts must have
    // emptied it.
    EXPECT_FALSE(hit);
    EXPECT_TRUE(log().Contains("SphereCast: radius must be positive"));
    EXPECT_TRUE(log().Contains("Raycast: arguments must be finite"));
    EXPECT_TRUE(log().Contains("BoxCast: half extents must be positive"));
}

TEST_F(PhysicsTest, TriggersReportOverlapsWhileSolidsReportContacts) {
    GameObject* ground = Box("Ground", {0, 0, 0}, {10, 1, 10});
    // The zone spans y = 2.5 to 3.5. The falling crate is clear of it once its centre is below 2,
    // and touches the ground at 1, so the trigger exit must come before the collision enter.
    GameObject* zone = Box("Zone", {0, 3, 0}, {4, 1, 4}, true);
    GameObject* crate = FallingBox({0, 5, 0});
    Frames(150);

    const std::vector<std::string> crateSees{"TriggerEnter Zone", "TriggerStay Zone", "TriggerExit Zone",
                                             "CollisionEnter Ground", "CollisionStay Ground"};
    EXPECT_EQ(crate->GetComponent<Recorder3D>()->Folded(), crateSees);
    const std::vector<std::string> zoneSees{"TriggerEnter Crate", "TriggerStay Crate", "TriggerExit Crate"};
    EXPECT_EQ(zone->GetComponent<Recorder3D>()->Folded(), zoneSees);
    const std::vector<std::string> groundSees{"CollisionEnter Crate", "CollisionStay Crate"};
    EXPECT_EQ(ground->GetComponent<Recorder3D>()->Folded(), groundSees);

    // The crate leaves: both sides hear the exit once.
    GameObject::DestroyImmediate(ground->GetComponent<BoxCollider>());
    // No frame runs in between: the exit has to be delivered by the destruction itself. Just the
    // collider goes, so the ground's recorder is still there to hear it.
    EXPECT_EQ(crate->GetComponent<Recorder3D>()->events.back(), "CollisionExit Ground");
    EXPECT_EQ(ground->GetComponent<Recorder3D>()->events.back(), "CollisionExit Crate");
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheBodyAndReportToItsObject) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition({0, 4, 0});
    // Keeps the body upright; on the capsule's round end it could otherwise tip over and come to
    // rest lower.
    body->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    // The recorder sits on the body while the collider is on the child, so events logged here show
    // that they go to the Rigidbody's object.
    auto* bodyLog = body->AddComponent<Recorder3D>();
    GameObject* foot = GameObject::Create("Foot");
    foot->transform()->SetParent(body->transform(), false);
    // Set after parenting, so it counts from the body: one unit below it.
    foot->transform()->SetLocalPosition({0, -1, 0});
    auto* capsule = foot->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.25f);
    // The height includes the round ends, so the bottom is 0.5 below the foot's centre, not 0.5
    // plus the radius.
    capsule->SetHeight(1.0f);
    Frames(150);
    // The capsule's bottom rests on the ground's top: body y = 0.5 + 0.5 + 1.
    EXPECT_NEAR(body->transform()->position().y, 2.0f, 0.05f);
    EXPECT_EQ(capsule->attachedRigidbody(), body->GetComponent<Rigidbody>());
    ASSERT_FALSE(bodyLog->events.empty());
    EXPECT_EQ(bodyLog->events.front(), "CollisionEnter Ground");
}

TEST_F(PhysicsTest, SphereAndCapsuleShapesFollowTheirSettings) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetLocalScale({2, 2, 2});
    auto* sphere = ball->AddComponent<SphereCollider>();
    // The centre is in local units, so the scale of 2 moves it to y = 2 and doubles the radius as
    // well.
    sphere->SetCenter({0, 1, 0});
    GameObject* pill = GameObject::Create("Pill");
    pill->transform()->SetPosition({10, 0, 0});
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);  // lies along x: ends at 9 and 11
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);  // centre 2 (scaled), radius 1
    ASSERT_TRUE(Physics::Raycast({20, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 11.0f, 1e-3f);
    EXPECT_EQ(hit.collider, capsule);

    capsule->SetDirection(5);
    EXPECT_TRUE(log().Contains("direction 5 must be 0, 1 or 2"));
    sphere->SetRadius(0.0f);
    // The pill is at x = 9 to 11, away from this ray, so a miss means that the ball is gone from
    // the scene.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 20.0f));
    EXPECT_TRUE(log().Contains("collides with nothing"));
}

TEST_F(PhysicsTest, ScreenPointToRayGoesThroughThePointForBothProjections) {
    // The pixel positions below rest on this size: (400, 300) is the middle, and y grows upwards
    // to 600 at the top edge.
    Screen::SetSize(800, 600);
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->SetPosition({0, 0, -10});
    auto* cam = eye->AddComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 90.0f;

    const Ray centre = cam->ScreenPointToRay({400, 300, 0});
    // The ray starts on the near plane, not at the eye, which matters for distances measured along
    // it.
    EXPECT_NEAR(glm::length(centre.origin - Vector3(0, 0, -10 + cam->nearClipPlane)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(centre.direction - Vector3(0, 0, 1)), 0.0f, 1e-5f);
    // At the top edge, 45 degrees up with a field of view of 90.
    const Ray top = cam->ScreenPointToRay({400, 600, 0});
    // Half of the 90 degree field lies above the centre, so the direction has equal y and z parts,
    // each sin 45° = 0.707.
    EXPECT_NEAR(top.direction.y, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(top.direction.z, std::sqrt(0.5f), 1e-4f);
    // Every point of the ray lands on the same screen pixel.
    const Vector3 far = cam->WorldToScreenPoint(top.GetPoint(50.0f));
    EXPECT_NEAR(far.x, 400.0f, 0.01f);
    EXPECT_NEAR(far.y, 600.0f, 0.01f);

    Box("Target", {0, 0, 0}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(centre, hit, 500.0f));
    EXPECT_EQ(hit.collider->name(), "Target");
    // The box's face is 9 from the eye, and the ray skips the stretch up to the near plane.
    EXPECT_NEAR(hit.distance, 9.0f - cam->nearClipPlane, 1e-3f);

    cam->orthographic = true;
    // In an orthographic view the pixel shifts the origin and leaves the direction alone, so even
    // the right edge looks straight ahead.
    const Ray side = cam->ScreenPointToRay({800, 300, 0});
    EXPECT_NEAR(glm::length(side.direction - Vector3(0, 0, 1)), 0.0f, 1e-5f);
    // orthographicSize is half the view's height; times the aspect of 4:3 it gives half the width,
    // so a size of 3 would put the edge at x = 4.
    EXPECT_NEAR(side.origin.x, cam->orthographicSize * 800.0f / 600.0f, 1e-4f);
}

}  // namespace
