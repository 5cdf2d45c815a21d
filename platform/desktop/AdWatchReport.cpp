#include "platform/desktop/AdWatchReport.h"

#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/desktop/DesktopServerRequest.h"
#include "platform/web/RewardFeatureApi.h"

namespace Torvik::Bramble::Platform {
namespace {

// The answers held while the server books the video.
struct Held {
    AdPanel::Report report;
    bool waiting = false;
    std::vector<adCallbackType> queued;

    void Release() {
        waiting = false;
        for (const adCallbackType event : std::exchange(queued, {})) report(event);
    }
};

}  // namespace

AdPanel::Report AdWatchReport::Wrap(AdPanel::Report report, std::string placement, std::string adHeader) {
    if (adHeader.empty()) return report;
    auto held = std::make_shared<Held>();
    held->report = std::move(report);
    return [held, placement = std::move(placement), adHeader = std::move(adHeader)](adCallbackType event) {
        if (held->waiting) {
            held->queued.push_back(event);
            return;
        }
        held->report(event);
        if (event != adCallbackType::rewardFinish) return;
        held->waiting = true;
        DesktopServerRequest::Post(
            platform::reward_api::kAdWatchedPath, {{"placement", placement}}, adHeader,
            [held](const nlohmann::json&) { held->Release(); },
            [held](const std::string& why) {
                engine::Log::Warningf("AdWatchReport: the watched video was not booked: {}", why);
                held->Release();
            });
    };
}

}  // namespace Torvik::Bramble::Platform
