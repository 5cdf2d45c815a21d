#pragma once
// The platform tests' fixture: a fresh headless engine per test (its reset
// also drops the bridge instance, the host and the desktop device side) and
// the SDK host in the scene.

#include "engine/core/GameObject.h"
#include "platform/bridge/SDKGaming.h"
#include "tests/support/EngineFixture.h"

namespace Torvik::Bramble::Platform::test {

class PlatformTest : public test_support::EngineTest {
protected:
    SDKGaming& CreateHost() { return *engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>(); }
    // Whether a log line contains `fragment`.
    bool Logged(const std::string& fragment) { return log().Contains(fragment); }
};

}  // namespace Torvik::Bramble::Platform::test
