#pragma once
// The login record the server hands over at login, kept for the process in
// FrameConst::loginInfo. JSON members are the field names.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Torvik::Bramble::RvSDK {

struct AccountDto {
    std::string accessToken;  // a secret: never logged or shown
    std::string activityChannel;
    std::string countryCode;  // matched without regard to case
    std::string ctime;
    bool newUser = false;
    std::int64_t userId = 0;
    std::string inviteCode;
    std::string deviceId;
    std::string email;
    std::string symbol;    // currency symbol
    std::string currency;  // currency code
};

// The server's per-feature switches; a feature is on when its flag is 1.
struct GameScenesMap {
    std::int32_t LuckyScratch = 0;
    std::int32_t Slot = 0;
    std::int32_t Checkin = 0;
    std::int32_t LuckyWheel = 0;
    std::int32_t Openbox__bubble = 0;
    std::int32_t Openbox__popup = 0;
    std::int32_t Openbox__offline = 0;
    std::int32_t Openbox__float = 0;
    std::int32_t Balance = 0;
    std::int32_t invitation = 0;
    std::int32_t Achievement = 0;
    std::int32_t daily_task = 0;
    std::int32_t new_user_envelope = 0;
    std::int32_t invitation_ad_rebate = 0;
    std::int32_t ad_rebate = 0;
    std::int32_t lucky_draw = 0;
    std::int32_t coin_wall = 0;
    std::int32_t client_json = 0;
    std::int32_t bonus_pool = 0;
    std::int32_t newcomer_task = 0;

    // The flag of that member name, or nullopt for an unknown name.
    std::optional<std::int32_t> Flag(std::string_view name) const;
};

struct ConfigDto {
    bool mstatus = false;  // review mode
    bool withdrawStatus = false;
    GameScenesMap gameScenesMap;
};

struct LoginInfo {
    AccountDto accountDto;
    ConfigDto configDto;

    // Reads a record; missing members keep their defaults. Nullopt (with an
    // error line naming the member) when `json` is not an object or a member
    // has the wrong type.
    static std::optional<LoginInfo> FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace Torvik::Bramble::RvSDK
