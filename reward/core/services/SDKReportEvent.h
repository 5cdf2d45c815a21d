#pragma once
// The names of the reward SDK's own tracking events.

namespace Torvik::Bramble::RvSDK {

struct SDKReportEvent {
    static constexpr const char* login = "sdk_login";
    static constexpr const char* adRebate = "ad_rebate";
    static constexpr const char* double_reward = "sdk_double_reward";
    static constexpr const char* online_time = "online_time";
    static constexpr const char* achievement_ad_click = "achievement_ad_click";
    static constexpr const char* achievement_ad_show = "achievement_ad_show";
    static constexpr const char* achievement_ad_success = "achievement_ad_success";
    static constexpr const char* achievement_ad_failed = "achievement_ad_failed";
    static constexpr const char* game_pass = "game_pass";
    static constexpr const char* game_in = "game_in";
    static constexpr const char* key_event = "key_event";
};

}  // namespace Torvik::Bramble::RvSDK
