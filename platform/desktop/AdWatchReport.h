#pragma once
// Tells the reward server of every rewarded video watched to its end, the
// way an ad network reports a rewarded view: a report signed with the ad
// network's own key (its owner-only file in the user data folder, which the
// reward client never reads), with a fresh transaction id. The answers after
// the reward wait until the server has booked the video.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/desktop/AdPanel.h"

namespace Torvik::Bramble::Platform {

class AdWatchReport {
public:
    // `report` with the server told at the reward, under the login's header
    // as it stands then; without a login (`adHeader` empty) nothing is told.
    static AdPanel::Report Wrap(AdPanel::Report report, std::string placement,
                                std::shared_ptr<const std::string> adHeader);
    // The signed report of one view of `placement` on `deviceId`; nothing
    // (after a log line) without the ad network's key.
    static std::optional<nlohmann::json> Signed(const std::string& deviceId, const std::string& placement);
};

}  // namespace Torvik::Bramble::Platform
