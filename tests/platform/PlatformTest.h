#pragma once
// The platform tests' fixture: a fresh headless engine per test (its reset
// also drops the bridge instance, the host and the desktop device side), the
// desktop device side installed as the game's start-up installs it, and the
// SDK host in the scene.

#include <memory>

#include "engine/core/GameObject.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/desktop/DesktopDevice.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestRewardServer.h"

namespace Torvik::Bramble::Platform::test {

class PlatformTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DesktopDevice::EnsureInstalled();
    }
    SDKGaming& CreateHost() { return *engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>(); }
    // A real reward server on 127.0.0.1, its files in the test's folder;
    // null when it does not start.
    std::unique_ptr<reward_server::RewardServer> StartRewardServer() {
        return test_support::StartTestServer(test_support::TestServerSettings(tempDir()));
    }
    // Whether a log line contains `fragment`.
    bool Logged(const std::string& fragment) { return log().Contains(fragment); }
};

}  // namespace Torvik::Bramble::Platform::test
