#include "reward/core/services/SDKReport.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "reward/core/services/SDKExtendsAFReport.h"
#include "reward/core/services/SDKReportEvent.h"
#include "reward/core/services/TrackModel.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using Platform::PlatformUtil;
using Platform::TextMap;

std::string Seconds(double seconds) {
    return fmt::format("{:.3f}", seconds);
}

const char* Flag(bool success) {
    return success ? PlatformUtil::kSuccessMarker : PlatformUtil::kFailMarker;
}

void TrackLevel(const char* eventName, std::int32_t level, std::optional<TextMap> values) {
    TextMap map = std::move(values).value_or(TextMap{});
    map[SDKReport::kLevelKey] = std::to_string(level);
    SDKReport::Report(eventName, std::move(map));
}

}  // namespace

std::int32_t SDKReport::AdRebateAddCount() {
    return engine::PlayerPrefs::GetInt(kCountKey);
}

void SDKReport::AdRebateAddCount(std::int32_t count) {
    engine::PlayerPrefs::SetInt(kCountKey, count);
}

void SDKReport::Report(const std::string& eventName, std::optional<TextMap> values) {
    const TextMap map = std::move(values).value_or(TextMap{});
    engine::Log::Infof("SDKReport event {} values {} reported", eventName, nlohmann::json(map).dump());
    TrackModel::ReportEvent(eventName, map, nullptr, nullptr);
}

void SDKReport::TrackLogin(double seconds, bool success) {
    Report(SDKReportEvent::login, TextMap{{kDurationKey, Seconds(seconds)}, {kSuccessKey, Flag(success)}});
}

void SDKReport::TrackAdRebate(double seconds, bool success) {
    if (success) AdRebateAddCount(AdRebateAddCount() + 1);
    Report(SDKReportEvent::adRebate, TextMap{{kDurationKey, Seconds(seconds)},
                                             {kSuccessKey, Flag(success)},
                                             {kCountKey, std::to_string(AdRebateAddCount())}});
}

void SDKReport::TrackDoubleReward(double seconds, const std::string& page) {
    Report(SDKReportEvent::double_reward, TextMap{{kDurationKey, Seconds(seconds)}, {kPageKey, page}});
}

void SDKReport::TrackOnlineTime(std::int32_t minutes) {
    Report(SDKReportEvent::online_time, TextMap{{kDurationKey, std::to_string(minutes)}});
}

void SDKReport::AchievementAdClick() {
    Report(SDKReportEvent::achievement_ad_click);
}

void SDKReport::AchievementAdShow() {
    Report(SDKReportEvent::achievement_ad_show);
}

void SDKReport::AchievementAdSuccess() {
    Report(SDKReportEvent::achievement_ad_success);
}

void SDKReport::AchievementAdFailed() {
    Report(SDKReportEvent::achievement_ad_failed);
}

void SDKReport::TrackGameIn(std::int32_t level, std::optional<TextMap> values) {
    TrackLevel(SDKReportEvent::game_in, level, std::move(values));
}

void SDKReport::TrackGamePass(std::int32_t level, std::optional<TextMap> values) {
    TrackLevel(SDKReportEvent::game_pass, level, std::move(values));
}

void SDKReport::TrackKeyEvent(const std::optional<std::vector<std::string>>& entries) {
    if (!entries) return;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const std::string& entry = (*entries)[i];
        if (entry.empty()) continue;
        const std::string name = KeyEventName(i + 1);
        const TextMap values{{kValueKey, entry}};
        Report(name, values);
        SDKExtendsAFReport::Report(name, values);
    }
}

std::string SDKReport::KeyEventName(std::size_t position) {
    return fmt::format("{}_{}", SDKReportEvent::key_event, position);
}

}  // namespace Torvik::Bramble::RvSDK
