// The nine 2D joint kinds each hold their bodies as their settings say;
// joints break, follow setting changes and are listed by connected body.

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/FrictionJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RelativeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SliderJoint2D.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using test_support::operator<<;

// Builds small physics scenes, steps them for a set simulated time and compares positions, speeds
// and joint readings with expected values. The table kCases pairs a build function with a check
// function for each scene, and one parameterised test runs them: build returns two bodies, the
// frames pass, then check reads those same bodies. The separate tests after the table cover
// breaking, settings changed on a live joint, lookup by connected body and a refused self
// connection. Bodies are dynamic circles of radius 0.25 unless another type is passed.
Rigidbody2D* MakeBody(const char* name, Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition({at.x, at.y, 0});
    g->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
}

Vector2 Pos(const Rigidbody2D* rb) {
    return rb->position();
}

// One row of the table. A scene with a single body returns it twice, and its check ignores the
// second argument.
struct JointCase {
    const char* name;
    // Simulated time, turned into frames of 0.02 seconds by the test.
    float seconds;
    // Builds the scene; returns the two bodies the check reads.
    std::function<std::pair<Rigidbody2D*, Rigidbody2D*>()> build;
    std::function<void(Rigidbody2D* a, Rigidbody2D* b)> check;
};

class JointKinds : public test_support::EngineTest, public ::testing::WithParamInterface<JointCase> {};

TEST_P(JointKinds, HoldTheBodiesAsSet) {
    const auto& c = GetParam();
    auto [a, b] = c.build();
    // Adding 0.5 before the cast rounds to the nearest frame count: if 2.0 / 0.02 came out just
    // under 100 in float, truncation alone would lose a frame.
    Frames(static_cast<int>(c.seconds / 0.02f + 0.5f));
    c.check(a, b);
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

const std::vector<JointCase> kCases{
    {"Distance", 2.0f,
     [] {
         auto* top = MakeBody("Top", {0, 3}, RigidbodyType2D::Static);
         auto* bob = MakeBody("Bob", {1, 2});
         auto* j = bob->gameObject()->AddComponent<DistanceJoint2D>();
         j->SetConnectedBody(top);
         // The bodies start sqrt(2) = 1.41 apart, so the joint has to push the bob out to 2 as
         // well as hold it there.
         j->SetDistance(2.0f);
         return std::pair{bob, top};
     },
     [](Rigidbody2D* bob, Rigidbody2D* top) {
         EXPECT_NEAR(glm::length(Pos(bob) - Pos(top)), 2.0f, 0.02f);
         // The right distance could be met anywhere on the circle; being below the start height
         // shows that the bob still swings under gravity.
         EXPECT_LT(Pos(bob).y, 2.0f);
     }},
    {"Fixed", 2.0f,
     [] {
         auto* base = MakeBody("Base", {0, 0}, RigidbodyType2D::Static);
         auto* arm = MakeBody("Arm", {1, 0});
         // The arm is dynamic and has weight, so the joint alone keeps it at its start pose,
         // unturned.
         arm->gameObject()->AddComponent<FixedJoint2D>()->SetConnectedBody(base);
         return std::pair{arm, base};
     },
     [](Rigidbody2D* arm, Rigidbody2D*) {
         EXPECT_NEAR(Pos(arm).x, 1.0f, 0.02f);
         EXPECT_NEAR(Pos(arm).y, 0.0f, 0.02f);
         EXPECT_NEAR(arm->rotation(), 0.0f, 1.0f);
     }},
    {"Friction", 1.0f,
     [] {
         auto* puck = MakeBody("Puck", {0, 0});
         puck->SetGravityScale(0.0f);
         puck->SetMass(1.0f);
         puck->SetVelocity({5, 0});
         auto* j = puck->gameObject()->AddComponent<FrictionJoint2D>();
         j->SetMaxForce(10.0f);  // slows 10 units/s each second
         return std::pair{puck, puck};
     },
     [](Rigidbody2D* puck, Rigidbody2D*) {
         EXPECT_NEAR(glm::length(puck->velocity()), 0.0f, 0.05f);
         // Stopping from 5 units/s at 10 units/s per second takes 0.5 s, half the run, and covers
         // 5 * 5 / (2 * 10) = 1.25 units.
         EXPECT_NEAR(Pos(puck).x, 1.25f, 0.1f);
     }},
    {"Hinge", 1.0f,
     [] {
         auto* bob = MakeBody("Bob", {2, 0});
         bob->gameObject()->AddComponent<HingeJoint2D>()->SetAnchor({-2, 0});  // pin at the origin
         return std::pair{bob, bob};
     },
     [](Rigidbody2D* bob, Rigidbody2D*) {
         EXPECT_NEAR(glm::length(Pos(bob)), 2.0f, 0.02f);
         // On a radius of 2, y = -1 lies 30 degrees below level, so the bob must have swung well
         // down from its start at y = 0.
         EXPECT_LT(Pos(bob).y, -1.0f);
     }},
    {"HingeMotor", 1.0f,
     [] {
         auto* wheel = MakeBody("Wheel", {0, 0});
         wheel->SetGravityScale(0.0f);
         auto* j = wheel->gameObject()->AddComponent<HingeJoint2D>();
         j->SetUseMotor(true);
         j->SetMotor({90.0f, 1000.0f});
         return std::pair{wheel, wheel};
     },
     [](Rigidbody2D* wheel, Rigidbody2D*) {
         EXPECT_NEAR(wheel->angularVelocity(), 90.0f, 0.5f);
         EXPECT_NEAR(wheel->GetComponent<HingeJoint2D>()->jointSpeed(), 90.0f, 0.5f);
         // 90 degrees per second for 1 second gives 90 degrees; the tolerance of 2 leaves room for
         // the motor to get up to speed.
         EXPECT_NEAR(wheel->GetComponent<HingeJoint2D>()->jointAngle(), 90.0f, 2.0f);
         // No anchor is set, so the pin sits at the body's own centre and the wheel turns without
         // moving.
         EXPECT_NEAR(glm::length(Pos(wheel)), 0.0f, 1e-3f);
     }},
    {"HingeLimits", 2.0f,
     [] {
         auto* bob = MakeBody("Bob", {2, 0});
         auto* j = bob->gameObject()->AddComponent<HingeJoint2D>();
         j->SetAnchor({-2, 0});
         j->SetUseLimits(true);
         // Gravity swings the bob clockwise, which counts as negative, so the lower limit is the
         // one it comes to rest on.
         j->SetLimits({-30.0f, 30.0f});
         return std::pair{bob, bob};
     },
     [](Rigidbody2D* bob, Rigidbody2D*) {
         EXPECT_NEAR(bob->GetComponent<HingeJoint2D>()->jointAngle(), -30.0f, 1.0f);
         // The bob starts at angle 0 as seen from the pin, so the angle worked out from its
         // position must match the joint's own reading.
         EXPECT_NEAR(std::atan2(Pos(bob).y, Pos(bob).x) * Mathf::Rad2Deg, -30.0f, 1.0f);
     }},
    {"Relative", 2.0f,
     [] {
         auto* base = MakeBody("Base", {0, 0}, RigidbodyType2D::Static);
         auto* follower = MakeBody("Follower", {0, -1});
         // The joint sits on the static base and the offset is measured from there, so the
         // follower is drawn from (0, -1) to (2, 0).
         auto* j = base->gameObject()->AddComponent<RelativeJoint2D>();
         j->SetConnectedBody(follower);
         j->SetLinearOffset({2, 0});
         return std::pair{follower, base};
     },
     [](Rigidbody2D* follower, Rigidbody2D*) {
         EXPECT_NEAR(Pos(follower).x, 2.0f, 0.05f);
         EXPECT_NEAR(Pos(follower).y, 0.0f, 0.05f);
     }},
    {"Slider", 2.0f,
     [] {
         auto* cart = MakeBody("Cart", {0, 0});
         // At 3 units/s along the axis the cart meets the limit at 1 after about a third of a
         // second. Gravity acts across the axis, so it neither lifts the cart off the limit nor
         // moves it in y.
         cart->SetVelocity({3, 0});
         auto* j = cart->gameObject()->AddComponent<SliderJoint2D>();
         j->SetAngle(0.0f);
         j->SetUseLimits(true);
         j->SetLimits({-1.0f, 1.0f});
         return std::pair{cart, cart};
     },
     [](Rigidbody2D* cart, Rigidbody2D*) {
         EXPECT_NEAR(Pos(cart).y, 0.0f, 0.01f);
         EXPECT_NEAR(Pos(cart).x, 1.0f, 0.02f);
         EXPECT_NEAR(cart->GetComponent<SliderJoint2D>()->jointTranslation(), 1.0f, 0.02f);
     }},
    {"Spring", 3.0f,
     [] {
         auto* top = MakeBody("Top", {0, 3}, RigidbodyType2D::Static);
         auto* bob = MakeBody("Bob", {0, 1});
         auto* j = bob->gameObject()->AddComponent<SpringJoint2D>();
         j->SetConnectedBody(top);
         j->SetFrequency(2.0f);
         // A ratio of 1 is critical damping: the bob settles without swinging back and forth, so
         // its length can be read after 3 seconds.
         j->SetDampingRatio(1.0f);
         return std::pair{bob, top};
     },
     [](Rigidbody2D* bob, Rigidbody2D* top) {
         // Rest length 2 (configured from the start pose), stretched by
         // g / (2 pi f)^2 = 0.062 under the weight.
         EXPECT_NEAR(glm::length(Pos(bob) - Pos(top)), 2.062f, 0.02f);
         // The configured rest length is not the current length: it stays 2 while the weight
         // stretches the spring to 2.062.
         EXPECT_NEAR(bob->GetComponent<SpringJoint2D>()->distance(), 2.0f, 1e-4f);
     }},
    {"Target", 2.0f,
     [] {
         auto* bob = MakeBody("Bob", {0, 0});
         auto* j = bob->gameObject()->AddComponent<TargetJoint2D>();
         j->SetTarget({3, 2});
         return std::pair{bob, bob};
     },
     [](Rigidbody2D* bob, Rigidbody2D*) {
         EXPECT_NEAR(Pos(bob).x, 3.0f, 0.05f);
         EXPECT_NEAR(Pos(bob).y, 2.0f, 0.05f);
     }},
    {"Wheel", 2.0f,
     [] {
         auto* chassis = MakeBody("Chassis", {0, 0}, RigidbodyType2D::Static);
         auto* wheel = MakeBody("Wheel", {0, -1});
         auto* j = chassis->gameObject()->AddComponent<WheelJoint2D>();
         j->SetConnectedBody(wheel);
         // The anchor is in the chassis's space and falls on the wheel's centre, (0, 0) + (0, -1).
         j->SetAnchor({0, -1});
         j->SetSuspension({1.0f, 4.0f, 90.0f});
         j->SetUseMotor(true);
         j->SetMotor({180.0f, 1000.0f});
         return std::pair{wheel, chassis};
     },
     [](Rigidbody2D* wheel, Rigidbody2D* chassis) {
         // The suspension axis is set to 90 degrees, straight up, so the wheel may travel in y but
         // not in x.
         EXPECT_NEAR(Pos(wheel).x, 0.0f, 0.01f);
         EXPECT_NEAR(Pos(wheel).y, -1.0155f, 0.02f);  // sags g / (2 pi 4)^2
         EXPECT_NEAR(wheel->angularVelocity(), 180.0f, 2.0f);
         // The chassis is static, so the speed between the two bodies equals the wheel's own.
         EXPECT_NEAR(chassis->GetComponent<WheelJoint2D>()->jointSpeed(), 180.0f, 2.0f);
     }},
};

// GoogleTest builds test names from these strings, so each case name must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(All, JointKinds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class JointTest : public test_support::EngineTest {};

TEST_F(JointTest, AddingAJointAddsABody) {
    GameObject* g = GameObject::Create("Lonely");
    auto* j = g->AddComponent<HingeJoint2D>();
    ASSERT_NE(j->attachedRigidbody(), nullptr);
    // The object had no body before, and the joint must add exactly one.
    EXPECT_EQ(g->GetComponents<Rigidbody2D>().size(), 1u);
}

TEST_F(JointTest, BreaksPastItsBreakForce) {
    auto* bob = MakeBody("Bob", {0, 0});
    auto* j = bob->gameObject()->AddComponent<HingeJoint2D>();
    j->SetBreakForce(5.0f);  // the weight alone is about 9.8
    Frames(5);
    // Breaking removes the component itself, so the test looks it up again instead of using j,
    // which may no longer point at anything.
    EXPECT_EQ(bob->GetComponent<HingeJoint2D>(), nullptr);
    Frames(25);
    // Half a second of free fall covers about 0.5 * 9.81 * 0.25 = 1.2 units, well past this mark.
    EXPECT_LT(Pos(bob).y, -0.5f);
}

TEST_F(JointTest, SettingChangesAndNewBodiesRemakeTheJoint) {
    auto* top = MakeBody("Top", {0, 3}, RigidbodyType2D::Static);
    auto* other = MakeBody("Other", {5, 3}, RigidbodyType2D::Static);
    auto* bob = MakeBody("Bob", {0, 1});
    auto* j = bob->gameObject()->AddComponent<DistanceJoint2D>();
    // No distance is set here, so the joint takes the 2 units between the start poses.
    j->SetConnectedBody(top);
    Frames(50);
    EXPECT_NEAR(glm::length(Pos(bob) - Pos(top)), 2.0f, 0.02f);
    j->SetDistance(1.0f);
    Frames(100);
    EXPECT_NEAR(glm::length(Pos(bob) - Pos(top)), 1.0f, 0.02f);
    // The bob hangs about 5 units from the new body. The distance of 1 set earlier is kept, so the
    // bob is pulled across rather than measured afresh.
    j->SetConnectedBody(other);
    Frames(150);
    EXPECT_NEAR(glm::length(Pos(bob) - Pos(other)), 1.0f, 0.02f);

    // Disabled, it holds nothing; enabled again, it holds.
    j->SetEnabled(false);
    // isActive is read only after a frame has run, here and after enabling again.
    Frames(1);
    EXPECT_FALSE(j->isActive());
    j->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(j->isActive());
}

TEST_F(JointTest, JointsConnectedToABodyAreListed) {
    auto* hub = MakeBody("Hub", {0, 0}, RigidbodyType2D::Static);
    auto* a = MakeBody("A", {1, 0});
    auto* b = MakeBody("B", {-1, 0});
    auto* ja = a->gameObject()->AddComponent<HingeJoint2D>();
    ja->SetConnectedBody(hub);
    auto* jb1 = b->gameObject()->AddComponent<DistanceJoint2D>();
    jb1->SetConnectedBody(hub);
    auto* jb2 = b->gameObject()->AddComponent<HingeJoint2D>();
    jb2->SetConnectedBody(a);
    // Has no connected body, so it counts among all joints and among those attached to b, but
    // appears in neither connected list.
    b->gameObject()->AddComponent<TargetJoint2D>();

    // jb1 and jb2 both sit on b but are listed under the body they connect to, in the order they
    // were made.
    EXPECT_EQ(Physics2D::GetJointsConnectedTo(hub), (std::vector<Joint2D*>{ja, jb1}));
    EXPECT_EQ(Physics2D::GetJointsConnectedTo(a), (std::vector<Joint2D*>{jb2}));
    EXPECT_EQ(Physics2D::GetJoints().size(), 4u);
    EXPECT_EQ(b->GetAttachedJoints().size(), 3u);
    GameObject::Destroy(jb1);
    Frames(1);
    EXPECT_EQ(Physics2D::GetJointsConnectedTo(hub), (std::vector<Joint2D*>{ja}));
}

TEST_F(JointTest, ConnectingABodyToItselfIsRefused) {
    auto* bob = MakeBody("Bob", {0, 0});
    auto* j = bob->gameObject()->AddComponent<HingeJoint2D>();
    j->SetConnectedBody(bob);
    Frames(2);
    EXPECT_FALSE(j->isActive());
    // Two frames have run and the error is counted once, so it is not repeated on every frame.
    EXPECT_EQ(log().Count("cannot connect a body to itself"), 1);
}

}  // namespace
