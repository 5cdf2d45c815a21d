#pragma once
// The reward core's fixture: a fresh headless engine per test with the SDK
// host in the scene, the desktop device side answering the bridge and the
// offline box opening after a login, as the game's start-up installs them.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/desktop/DesktopDevice.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "tests/support/EngineFixture.h"

namespace Torvik::Bramble::RvSDK::test {

struct TrackedEvent {
    std::string name;
    nlohmann::json values;
    bool operator==(const TrackedEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TrackedEvent& e) {
    return out << e.name << " " << e.values.dump();
}

class RewardTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        device_ = &Platform::DesktopDevice::EnsureInstalled();
        OfflineBoxModel::InstallHooks();
        host_ = engine::GameObject::Create("SDKGaming")->AddComponent<Platform::SDKGaming>();
    }

    Platform::DesktopDevice& device() { return *device_; }
    Platform::SDKGaming& host() { return *host_; }

    // The events the native side was asked to track through `method`
    // ("ReportEvent" or "ReportAFEvent"), in order.
    std::vector<TrackedEvent> Tracked(const std::string& method) const {
        // ReportEvent passes (name, values, id); ReportAFEvent (activity, name, values).
        const std::size_t first = method == "ReportAFEvent" ? 1 : 0;
        std::vector<TrackedEvent> events;
        for (const auto& call : device_->calls()) {
            if (call.method != method) continue;
            events.push_back({std::get<std::string>(call.args.at(first)),
                              nlohmann::json::parse(std::get<std::string>(call.args.at(first + 1)))});
        }
        return events;
    }

private:
    Platform::DesktopDevice* device_ = nullptr;
    Platform::SDKGaming* host_ = nullptr;
};

}  // namespace Torvik::Bramble::RvSDK::test
