// The physics-driven character on the real 3D physics with stepped time:
// walking, jumping and landing, what counts as ground, air jumps, and the
// jump that only tops up the speed along the ground's normal.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "framework/tools/controls/PlayerControl.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using Corvane::PlayerControl;

namespace {

// Runs the character through stepped physics or hands it made-up contacts, then checks its
// velocity, ground state and jump count. Ground and Character build the scene, and Tap sends a key
// press through the input system. Touching makes a contact that a test passes straight to
// OnCollisionStay, which gives exact slope angles without a real collision. Tests that loop over
// cases destroy their character at the end of a pass, so that the next one starts alone.
class PlayerControlTest : public test_support::EngineTest {
protected:
    static constexpr float kRestY = 1.0f;  // a unit box on the ground's top at 0.5

    GameObject* Ground(float tiltDegrees = 0.0f) {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetRotation(QuaternionEuler(0, 0, tiltDegrees));
        g->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        return g;
    }
    PlayerControl* Character(const Vector3& position) {
        GameObject* g = GameObject::Create("Player");
        g->transform()->SetPosition(position);
        g->AddComponent<BoxCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        // Without this the box could tip over, and its resting height would no longer be kRestY.
        rb->SetFreezeRotation(true);
        auto* pc = g->AddComponent<PlayerControl>();
        pc->body = rb;
        return pc;
    }
    // Presses and releases a key over two frames.
    void Tap(KeyCode key) {
        InputSystem::InjectKey(key, true);
        // The frame between press and release lets the key be seen as down; injected together, the
        // two could cancel out.
        Frames(1);
        InputSystem::InjectKey(key, false);
        Frames(1);
    }
    static Collision Touching(const Vector3& normal) {
        Collision c;
        ContactPoint p;
        p.normal = normal;
        c.contacts.push_back(p);
        return c;
    }
};

TEST_F(PlayerControlTest, WalksJumpsAndLands) {
    Ground();
    PlayerControl* pc = Character({0, 1.5f, 0});
    // Character sets body but not collision, so the component has filled this in from its own
    // object.
    EXPECT_EQ(pc->collision.get(), pc->GetComponent<BoxCollider>());
    Frames(30);
    ASSERT_TRUE(pc->OnGround());
    EXPECT_NEAR(pc->transform()->position().y, kRestY, 0.05f);

    InputSystem::InjectKey(KeyCode::D, true);
    Frames(100);
    const Vector3 v = pc->body->velocity();
    EXPECT_GT(v.x, 9.5f);  // maxSpeed 10, less the ground's friction of one step
    EXPECT_LE(v.x, 10.0f + 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
    EXPECT_GT(pc->transform()->position().x, 5.0f);
    InputSystem::InjectKey(KeyCode::D, false);

    Tap(KeyCode::Space);
    float top = 0.0f;
    // Being on the ground at the end would also hold if the jump had never happened, so leaving it
    // is recorded separately.
    bool leftGround = false;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        top = std::max(top, pc->transform()->position().y);
        leftGround = leftGround || !pc->OnGround();
    }
    EXPECT_TRUE(leftGround);
    // The height is sampled once a frame and physics moves in steps, so the peak can miss the
    // exact jump height a little.
    EXPECT_NEAR(top, kRestY + pc->jumpHeight, 0.15f);
    EXPECT_TRUE(pc->OnGround());
    EXPECT_NEAR(pc->transform()->position().y, kRestY, 0.05f);
    EXPECT_EQ(pc->jumpPhase, 0);
}

TEST_F(PlayerControlTest, GroundIsAnyContactUpToTheSlopeLimit) {
    struct Case {
        float degrees;
        bool ground;
    };
    const Case cases[] = {{0, true}, {20, true}, {25, true}, {25.5f, false}, {60, false}, {90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        PlayerControl* pc = Character({0, 10, 0});
        const float a = c.degrees * 0.017453292f;
        // The normal leans from straight up by the case's angle: 0 degrees gives (0, 1, 0) and 90
        // gives (1, 0, 0). No frame runs before the checks, so they see the effect of this one
        // contact.
        pc->OnCollisionStay(Touching({std::sin(a), std::cos(a), 0}));
        EXPECT_EQ(pc->OnGround(), c.ground);
        // A contact that is too steep leaves contactNormal at zero length instead of storing a
        // wall's direction.
        EXPECT_NEAR(glm::length(pc->contactNormal), c.ground ? 1.0f : 0.0f, 1e-5f);
        GameObject::DestroyImmediate(pc->gameObject());
    }
}

TEST_F(PlayerControlTest, RealSlopesBelowTheLimitHoldTheCharacterAsGround) {
    struct Case {
        float degrees;
        bool ground;
    };
    for (const Case& c : {Case{20, true}, Case{40, false}}) {
        SCOPED_TRACE(c.degrees);
        GameObject* ramp = Ground(c.degrees);
        PlayerControl* pc = Character({0, 3, 0});
        int groundFrames = 0;
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            if (pc->OnGround()) ++groundFrames;
        }
        // The gentle ramp needs just over half the frames, which leaves time for the fall; on the
        // steep one a single ground frame fails the test.
        if (c.ground)
            EXPECT_GT(groundFrames, 50);  // it lands after about 30 frames
        else
            EXPECT_EQ(groundFrames, 0);
        GameObject::DestroyImmediate(ramp);
        GameObject::DestroyImmediate(pc->gameObject());
    }
}

TEST_F(PlayerControlTest, AirJumpsAreCountedFromTheLastGroundContact) {
    // The speed that rises 2 units against gravity of 9.81: sqrt(2 * 9.81 * 2), about 6.26.
    const float jumpSpeed = std::sqrt(2.0f * 9.81f * 2.0f);
    for (int airJumps : {0, 1, 2}) {
        SCOPED_TRACE(airJumps);
        PlayerControl* pc = Character({0, 100, 0});  // nothing below
        pc->maxAirJumps = airJumps;
        Frames(2);
        int jumps = 0;
        for (int press = 0; press < 3; ++press) {
            Frames(40);  // falling again, so a jump adds its full speed
            const float before = pc->body->velocity().y;
            Tap(KeyCode::Space);
            // Half the jump speed, about 3.13, tells a jump from a refused press: gravity over
            // Tap's two frames can only lower the velocity, and it trims a real jump slightly.
            if (pc->body->velocity().y - before > jumpSpeed * 0.5f) ++jumps;
        }
        EXPECT_EQ(jumps, airJumps);
        // Three presses exceed the largest allowance of 2, so this also shows that refused presses
        // are not counted.
        EXPECT_EQ(pc->jumpPhase, airJumps);
        GameObject::DestroyImmediate(pc->gameObject());
    }
}

TEST_F(PlayerControlTest, JumpAddsOnlyTheMissingSpeedAlongTheNormal) {
    const float s = std::sqrt(2.0f * 9.81f * 2.0f);
    struct Case {
        float upward;  // speed along the ground normal before the jump
        float after;
    };
    // With s about 6.26, a rise of 3 gets the missing 3.26, and a rise of 9 is neither raised nor
    // cut back. A fall is not made up for: -2 gets s and ends at about 4.26.
    const Case cases[] = {{-2.0f, s - 2.0f}, {0.0f, s}, {3.0f, s}, {s, s}, {9.0f, 9.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upward);
        PlayerControl* pc = Character({0, 100, 0});
        pc->body->SetVelocity({0, c.upward, 0});
        pc->OnCollisionStay(Touching({0, 1, 0}));
        pc->desiredJump = true;
        // Called directly, so no physics step adds gravity and the result can be compared to 1e-4.
        // The contact has to come first, since it supplies the normal the jump follows.
        pc->FixedUpdate();
        EXPECT_FALSE(pc->desiredJump);
        EXPECT_NEAR(pc->body->velocity().y, c.after, 1e-4f);
        GameObject::DestroyImmediate(pc->gameObject());
    }
}

TEST_F(PlayerControlTest, SubSpeedStopsAnAxisOnTheFrameItsKeyIsReleased) {
    for (bool subSpeed : {false, true}) {
        SCOPED_TRACE(subSpeed);
        PlayerControl* pc = Character({0, 100, 0});
        pc->isSubSpeed = subSpeed;
        InputSystem::InjectKey(KeyCode::D, true);
        Frames(10);
        InputSystem::InjectKey(KeyCode::D, false);
        Frames(1);
        if (subSpeed)
            EXPECT_EQ(pc->playerInput.x, 0.0f);
        else
            EXPECT_GT(pc->playerInput.x, 0.0f);  // the axis falls back gradually
        // Holds in both modes: the target speed is the input scaled by maxSpeed, so a zeroed axis
        // asks for a standstill at once.
        EXPECT_EQ(pc->desiredVelocity.x, pc->playerInput.x * pc->maxSpeed);
        GameObject::DestroyImmediate(pc->gameObject());
    }
}

TEST_F(PlayerControlTest, WithoutABodyItSaysSoOnce) {
    GameObject* g = GameObject::Create("Loose");
    g->AddComponent<PlayerControl>();
    // Several frames run so that a message repeated per frame would push the count above 1.
    Frames(3);
    EXPECT_EQ(log().Count("no body to move"), 1);
}

}  // namespace
