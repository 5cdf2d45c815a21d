#pragma once
// The reward SDK's own tracking events: each is written to the log and
// reported through the tracking model without callbacks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::RvSDK {

class SDKReport {
public:
    // Parameter keys. The count key is also the stored preference's key.
    static constexpr const char* kDurationKey = "duration";
    static constexpr const char* kSuccessKey = "success";
    static constexpr const char* kCountKey = "AdRebateAddCount";
    static constexpr const char* kLevelKey = "level";
    static constexpr const char* kPageKey = "page";
    static constexpr const char* kValueKey = "value";

    // Successful ad rebates so far, in stored preferences.
    static std::int32_t AdRebateAddCount();
    static void AdRebateAddCount(std::int32_t count);

    // No values stand for an empty map.
    static void Report(const std::string& eventName, std::optional<Platform::TextMap> values = std::nullopt);

    static void TrackLogin(double seconds, bool success);
    // A success counts one more rebate before the report.
    static void TrackAdRebate(double seconds, bool success);
    static void TrackDoubleReward(double seconds, const std::string& page);
    static void TrackOnlineTime(std::int32_t minutes);
    static void AchievementAdClick();
    static void AchievementAdShow();
    static void AchievementAdSuccess();
    static void AchievementAdFailed();
    // The level is added to `values` (no values: a new map).
    static void TrackGameIn(std::int32_t level, std::optional<Platform::TextMap> values = std::nullopt);
    static void TrackGamePass(std::int32_t level, std::optional<Platform::TextMap> values = std::nullopt);
    // One event per non-empty entry, named after its position from 1, to the
    // platform's tracking and to the attribution channel. No entries: nothing.
    static void TrackKeyEvent(const std::optional<std::vector<std::string>>& entries);
    // The event name of a key event's position.
    static std::string KeyEventName(std::size_t position);
};

}  // namespace Torvik::Bramble::RvSDK
