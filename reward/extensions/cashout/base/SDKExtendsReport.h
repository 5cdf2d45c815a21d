#pragma once
// The extensions' reports: one log line, then the event on the tracking
// channel. The attribution channel's report is the core's SDKExtendsAFReport
// (the core reports its key events there too), named here as well.

#include <optional>
#include <string>

#include "platform/bridge/PlatformUtil.h"
#include "reward/core/services/SDKExtendsAFReport.h"

namespace Torvik::Bramble::RvSDKExtends {

using RvSDK::SDKExtendsAFReport;

class SDKExtendsReport {
public:
    // No values stand for an empty map.
    static void Report(const std::string& eventName, std::optional<Platform::TextMap> values = std::nullopt);

    static void TrackInviteEntranceShow();
    static void TrackInvitePageShow();
    static void TrackInviteClick();
    static void TrackInviteEntranceClick();
};

}  // namespace Torvik::Bramble::RvSDKExtends
