/*
 * Puts a wrapper around an ad's report callback that also posts a signed record to the server when
 * the reward event passes. Events go straight through until that post starts; from then on they
 * are queued, and either outcome of the post releases them in their order. The wrapper and both
 * reply handlers share one Held, so the queue lives on if the panel that reported the events is
 * gone before the server answers.
 */
#include "platform/desktop/AdWatchReport.h"

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/desktop/DesktopServerRequest.h"
#include "platform/web/AdWatchSignature.h"
#include "platform/web/PartnerKeys.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardFeatureApi.h"

namespace Torvik::Bramble::Platform {
namespace api = platform::reward_api;
namespace {

// The answers held while the server books the video.
struct Held {
    AdPanel::Report report;
    bool waiting = false;
    std::vector<adCallbackType> queued;

    void Release() {
        // Cleared before the queue is replayed: an event raised by one of these reports then goes
        // straight through, where otherwise it would join a queue that nobody releases. The
        // exchange empties the member first, so the loop runs over a list of its own.
        waiting = false;
        for (const adCallbackType event : std::exchange(queued, {})) report(event);
    }
};

// Gives an empty text when the header is not JSON, not an object or has no text under the device
// id; Signed then refuses it.
std::string DeviceOf(const std::string& adHeader) {
    const auto header = nlohmann::json::parse(adHeader, nullptr, false);
    const auto it = header.is_object() ? header.find(api::kHeaderDeviceId) : header.end();
    return it != header.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<nlohmann::json> AdWatchReport::Signed(const std::string& deviceId,
                                                    const std::string& placement) {
    const auto key = PartnerKeys::ReadKeyFile(engine::Paths::UserDataDir() / api::kAdNetworkKeyFileName);
    const auto transaction = platform::partner_api::RandomUuid();
    if (!key || !transaction || deviceId.empty()) return std::nullopt;
    // Whole seconds since the epoch as text. The same string is signed and sent, so the signature
    // covers exactly what the server reads.
    const std::string stamp = std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    const auto sign = api::AdReportSignature(deviceId, placement, stamp, *transaction, *key);
    if (!sign) return std::nullopt;
    return nlohmann::json{{api::kAdReportDeviceId, deviceId},
                          {api::kAdReportPlacement, placement},
                          {api::kAdReportTimestamp, stamp},
                          {api::kAdReportTransactionId, *transaction},
                          {api::kAdReportSignature, *sign}};
}

AdPanel::Report AdWatchReport::Wrap(AdPanel::Report report, std::string placement,
                                    std::shared_ptr<const std::string> adHeader) {
    // A null pointer leaves the report unwrapped. A pointer to an empty text still wraps it, and
    // the text is looked at when the reward comes, so a login finished during the video counts.
    if (!adHeader) return report;
    auto held = std::make_shared<Held>();
    held->report = std::move(report);
    return [held, placement = std::move(placement), adHeader = std::move(adHeader)](adCallbackType event) {
        if (held->waiting) {
            held->queued.push_back(event);
            return;
        }
        // The reward itself is passed on before the booking; what waits is what follows it, such
        // as the panel's close.
        held->report(event);
        if (event != adCallbackType::rewardFinish || adHeader->empty()) return;
        const auto signedReport = Signed(DeviceOf(*adHeader), placement);
        if (!signedReport) {
            engine::Log::Warning("AdWatchReport: the watched video was not booked: no signed report");
            return;
        }
        // Set before the post: if an answer came before Post returned, setting it afterwards would
        // hold back later events with no release to come.
        held->waiting = true;
        DesktopServerRequest::Post(
            api::kAdWatchedPath, {{"placement", placement}, {api::kAdReport, *signedReport}}, *adHeader,
            [held](const nlohmann::json&) { held->Release(); },
            [held](const std::string& why) {
                engine::Log::Warningf("AdWatchReport: the watched video was not booked: {}", why);
                // A failed booking releases the queue too, or the game would not hear that the ad
                // closed.
                held->Release();
            });
    };
}

}  // namespace Torvik::Bramble::Platform
