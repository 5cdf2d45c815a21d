#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "slicing/object/DestroyTimer.h"
#include "tests/support/EngineFixture.h"

namespace {

class DestroyTimerTest : public test_support::EngineTest {};

// Real time runs on while game time is paused or slowed.
TEST_F(DestroyTimerTest, ObjectGoesJustAfterTwoSecondsOfRealTime) {
    for (float scale : {1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        Frames(1, 0.25f);
        engine::GameObject* g = engine::GameObject::Create("short-lived");
        g->AddComponent<slicing::DestroyTimer>();
        engine::Handle<engine::GameObject> handle(g);
        Frames(8, 0.25f);  // started in the first of these: 1.75 s later
        EXPECT_TRUE(handle);
        Frames(1, 0.25f);  // exactly 2000 ms: not above
        EXPECT_TRUE(handle);
        Frames(1, 0.25f);
        EXPECT_FALSE(handle);
    }
}

}  // namespace
