// The small level-object behaviours on the real engine: the delayed drop,
// rotations, timed removal and self-hiding, particles pulled to a target.

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/OUDown.h"
#include "game/flow/OURotate.h"
#include "game/flow/OUSelfDestroy.h"
#include "game/flow/OUSelfInActive.h"
#include "game/flow/OUSelfRotation.h"
#include "game/flow/OUUIFollow.h"
#include "game/flow/ParMove.h"
#include "game/flow/UpdateFrame.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using engine::GameObject;
using engine::Handle;
using engine::Rigidbody2D;

namespace {

using LevelObjectsTest = test_support::EngineTest;

// Gravity is off, so a velocity seen in a test comes from the behaviour under test and not from
// falling.
GameObject* Body(const char* name) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<engine::SpriteRenderer>();
    g->AddComponent<engine::BoxCollider2D>();
    g->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    return g;
}

TEST_F(LevelObjectsTest, ADropShowsAfterItsTimeAndIsPushedDownOneFrameLater) {
    for (float displayTime : {0.0f, 0.5f}) {
        SCOPED_TRACE(displayTime);
        // The framework sets the fixture up once per test, not once per pass. Tearing down first
        // and setting up again gives each pass a fresh scene and keeps the calls paired with the
        // framework's own.
        TearDown();
        SetUp();
        GameObject* g = Body("Drop");
        auto* down = g->AddComponent<game::OUDown>();
        // Set after the component is added but before a frame runs. The checks below show that
        // adding it already hides the sprite and makes the body kinematic.
        down->displayTime = displayTime;
        Handle<game::OUDown> handle(down);
        auto* body = g->GetComponent<Rigidbody2D>();
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(g->GetComponent<engine::SpriteRenderer>()->enabled());
        int frames = 0;
        // The limit of 100 frames, 2 s, ends the loop if the sprite never appears.
        while (!g->GetComponent<engine::SpriteRenderer>()->enabled() && frames < 100) {
            EXPECT_TRUE(body->isKinematic());
            Frames(1);
            ++frames;
        }
        // A frame is 0.02 s. A time of 0.5 s means 25 frames, and the tolerance allows one more or
        // less. A time of 0 still needs one frame, hence the lower bound of 0.02.
        EXPECT_NEAR(frames * 0.02f, std::max(displayTime, 0.02f), 0.021f);  // shown and set free
        EXPECT_TRUE(g->GetComponent<engine::SpriteRenderer>()->enabled());
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(handle);
        // Free but not yet pushed: the sprite shows for one frame before the body moves.
        EXPECT_EQ(body->velocity().y, 0.0f);
        Frames(2);  // pushed, then gone
        EXPECT_LT(body->velocity().y, 0.0f);
        // The component removes itself after the push, while the object and its body stay.
        EXPECT_FALSE(handle);
    }
}

TEST_F(LevelObjectsTest, ASelfDestroyRemovesItsObjectAfterRealTimeWhileTheGameIsPaused) {
    // Game time now stands still, so a countdown on scaled time would never end. The object must
    // be there after 45 frames and gone after 55, which puts its life between 0.9 and 1.1 s.
    engine::Time::SetTimeScale(0.0f);
    GameObject* effect = GameObject::Create("Effect");
    effect->AddComponent<game::OUSelfDestroy>();
    Handle<GameObject> handle(effect);
    Frames(45);  // 0.9 s
    EXPECT_TRUE(handle);
    Frames(10);
    EXPECT_FALSE(handle);
}

TEST_F(LevelObjectsTest, RotationsTurnTheObjectAndSpinTheBody) {
    GameObject* turner = GameObject::Create("Turner");
    turner->AddComponent<game::OURotate>()->speed = 10.0f;
    GameObject* spinner = Body("Spinner");
    auto* spin = spinner->AddComponent<game::OUSelfRotation>();
    spin->hor = -1.0f;
    Frames(10);  // 0.2 s
    // 10 degrees a second over 0.2 s make 2 degrees.
    EXPECT_NEAR(turner->transform()->eulerAngles().z, 2.0f, 1e-3f);
    EXPECT_NEAR(spinner->GetComponent<Rigidbody2D>()->angularVelocity(), -20.0f,
                0.1f);  // less the body's damping
}

TEST_F(LevelObjectsTest, ASelfHidingObjectIsInactiveOnceCreated) {
    GameObject* g = GameObject::Create("Hidden");
    g->AddComponent<game::OUSelfInActive>();
    // No frame has run, so the component must switch its object off while it is being added.
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(LevelObjectsTest, AFollowingElementSitsOverItsTargetOnceAskedAndNeedsBothEnds) {
    // The 400 pixels of height show 10 world units, which gives the 40 pixels a unit used below.
    engine::Screen::SetSize(400, 400);
    GameObject* camera = GameObject::Create("Camera");  // 40 pixels a world unit
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({1, -2, 0});
    engine::Canvas* canvas = ui_test::MakeCanvas();
    engine::RectTransform* element = ui_test::MakeRect(canvas->transform(), "Marker", {0.5f, 0.5f},
                                                       {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    auto* follow = element->gameObject()->AddComponent<game::OUUIFollow>();
    Frames(1);
    // Asking without a target must be harmless and leave the element where it was.
    follow->FollowTargetPos();
    EXPECT_EQ(element->anchoredPosition(), engine::Vector2(0, 0)) << "no target: nothing moves";
    follow->target = Handle<engine::Transform>(target->transform());
    Frames(1);
    EXPECT_EQ(element->anchoredPosition(), engine::Vector2(0, 0)) << "only when asked";
    follow->FollowTargetPos();
    // The camera looks at the origin and the element is anchored to the middle, so the offset is
    // the target's position times 40: (1, -2) becomes (40, -80).
    EXPECT_NEAR(element->anchoredPosition().x, 40.0f, 1e-3f);
    EXPECT_NEAR(element->anchoredPosition().y, -80.0f, 1e-3f);
}

TEST_F(LevelObjectsTest, MovedParticlesFlyToTheTargetSetInTheScene) {
    // The reference 2 points to the object with id 2, which comes later in the text, so it is
    // resolved after loading. No emission and no start speed: particles come from Emit alone and
    // move through ParMove alone.
    auto made = engine::ObjectSerializer::Load(nlohmann::json::parse(R"({
        "name": "Root", "children": [
          {"name": "Coins", "components": [
            {"type": "ParticleSystem", "emissionRate": 0, "startSpeed": 0, "playOnAwake": false},
            {"type": "ParMove", "target": {"ref": 2}, "speed": 0.5},
            {"type": "UpdateFrame", "targetFrameRate": 120}]},
          {"name": "Display", "id": 2, "position": [4, 2, 0]}]})"));
    ASSERT_EQ(made.size(), 1u);
    GameObject* coins = made[0]->transform()->Find("Coins")->gameObject();
    auto* system = coins->GetComponent<engine::ParticleSystem>();
    auto* move = coins->GetComponent<game::ParMove>();
    ASSERT_TRUE(system && move);
    EXPECT_EQ(coins->GetComponent<game::UpdateFrame>()->targetFrameRate, 120);
    Frames(1);
    EXPECT_EQ(system->SimulationTransform(), move->target.get()) << "the target's space holds them";

    move->Play();
    system->Emit(2);
    // Particles are held in the target's space, yet they must start at the system's own place.
    // WorldPosition converts back, so the origin is expected and not (4, 2, 0).
    EXPECT_EQ(system->WorldPosition(system->particles()[0]), engine::Vector3(0, 0, 0));
    Frames(1);
    EXPECT_NEAR(glm::distance(system->WorldPosition(system->particles()[0]), engine::Vector3(2, 1, 0)), 0.0f,
                1e-4f)
        << "half the way in one frame";
    // Stop ends the emission but keeps the living particles. The distance of about 4.47, halved
    // eleven times in all, leaves about 0.002, well inside the 0.01 allowed.
    system->Stop();
    Frames(10);
    for (const engine::Particle& p : system->particles())
        EXPECT_NEAR(glm::distance(system->WorldPosition(p), engine::Vector3(4, 2, 0)), 0.0f, 0.01f)
            << "left to fly home after the emission";

    // Without a target they stay where they are.
    move->SetTarget(nullptr);
    // Removes the particles already at the target, so that index 0 below is the newly emitted one.
    system->Clear();
    system->Emit(1);
    Frames(3);
    EXPECT_EQ(system->WorldPosition(system->particles()[0]), engine::Vector3(0, 0, 0));
}

TEST_F(LevelObjectsTest, PlayingMovedParticlesAgainRestartsTheirSystemAndItsChildren) {
    GameObject* g = GameObject::Create("Coins");
    auto* system = g->AddComponent<engine::ParticleSystem>();
    system->emissionRate = 8;
    // Far longer than the test, so no particle dies and the final count adds up both cycles.
    system->startLifetime = 100;
    system->duration = 1;
    system->loop = false;
    auto* child = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    child->transform()->SetParent(g->transform());
    // Stopped by hand, so that its playing later can come only from the parent's Play.
    child->Stop();
    auto* move = g->AddComponent<game::ParMove>();
    constexpr float kFrame = 1.0f / 16.0f;  // adds up without rounding
    Frames(12, kFrame);                     // 0.75 s of the 1 s cycle
    ASSERT_TRUE(system->isPlaying());
    move->Play();
    EXPECT_TRUE(child->isPlaying()) << "with its children";
    // Without a restart the cycle would stand at 1.25 s and have ended; restarted, it is at 0.5 s.
    // The next eight frames bring it to 1 s, where it stops.
    Frames(8, kFrame);
    EXPECT_TRUE(system->isPlaying()) << "a new cycle began at the second Play";
    Frames(8, kFrame);
    EXPECT_FALSE(system->isPlaying());
    // 8 a second for 0.75 s gives 6, and the full second cycle gives 8. The sum also shows that
    // playing again does not clear the particles already out.
    EXPECT_EQ(system->particleCount(), 6 + 8) << "0.75 s of the first cycle, the whole second one";
}

}  // namespace
