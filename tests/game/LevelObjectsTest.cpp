// The small level-object behaviours on the real engine: the delayed drop,
// rotations, timed removal and self-hiding.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/OUDown.h"
#include "game/flow/OURotate.h"
#include "game/flow/OUSelfDestroy.h"
#include "game/flow/OUSelfInActive.h"
#include "game/flow/OUSelfRotation.h"
#include "game/flow/OUUIFollow.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Handle;
using engine::Rigidbody2D;

namespace {

using LevelObjectsTest = test_support::EngineTest;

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
        TearDown();
        SetUp();
        GameObject* g = Body("Drop");
        auto* down = g->AddComponent<game::OUDown>();
        down->displayTime = displayTime;
        Handle<game::OUDown> handle(down);
        auto* body = g->GetComponent<Rigidbody2D>();
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(g->GetComponent<engine::SpriteRenderer>()->enabled());
        int frames = 0;
        while (!g->GetComponent<engine::SpriteRenderer>()->enabled() && frames < 100) {
            EXPECT_TRUE(body->isKinematic());
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames * 0.02f, std::max(displayTime, 0.02f), 0.021f);  // shown and set free
        EXPECT_TRUE(g->GetComponent<engine::SpriteRenderer>()->enabled());
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(handle);
        EXPECT_EQ(body->velocity().y, 0.0f);
        Frames(2);  // pushed, then gone
        EXPECT_LT(body->velocity().y, 0.0f);
        EXPECT_FALSE(handle);
    }
}

TEST_F(LevelObjectsTest, ASelfDestroyRemovesItsObjectAfterRealTimeWhileTheGameIsPaused) {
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
    EXPECT_NEAR(turner->transform()->eulerAngles().z, 2.0f, 1e-3f);
    EXPECT_NEAR(spinner->GetComponent<Rigidbody2D>()->angularVelocity(), -20.0f,
                0.1f);  // less the body's damping
}

TEST_F(LevelObjectsTest, ASelfHidingObjectIsInactiveOnceCreated) {
    GameObject* g = GameObject::Create("Hidden");
    g->AddComponent<game::OUSelfInActive>();
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(LevelObjectsTest, AFollowingElementSitsOverItsTargetOnceAskedAndNeedsBothEnds) {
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
    follow->FollowTargetPos();
    EXPECT_EQ(element->anchoredPosition(), engine::Vector2(0, 0)) << "no target: nothing moves";
    follow->target = Handle<engine::Transform>(target->transform());
    Frames(1);
    EXPECT_EQ(element->anchoredPosition(), engine::Vector2(0, 0)) << "only when asked";
    follow->FollowTargetPos();
    EXPECT_NEAR(element->anchoredPosition().x, 40.0f, 1e-3f);
    EXPECT_NEAR(element->anchoredPosition().y, -80.0f, 1e-3f);
}

}  // namespace
