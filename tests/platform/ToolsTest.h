#pragma once
// The shared tools' fixture: the platform fixture with a host for the
// delayed tasks, and time advanced in seconds.

#include <cmath>

#include "PlatformTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "platform/tools/DelayScheduler.h"

namespace Torvik::Bramble::Platform::test {

// A behaviour that only hosts waits.
class TaskHost : public engine::Component {
    ENGINE_COMPONENT(TaskHost)
};

class ToolsTest : public PlatformTest {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        PlatformTest::SetUp();
        host = engine::GameObject::Create("TaskHost")->AddComponent<TaskHost>();
        DelayScheduler::Init(host);
    }
    // Runs frames of 0.02 s for about `seconds`.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    TaskHost* host = nullptr;
};

}  // namespace Torvik::Bramble::Platform::test
