#pragma once
// The login record the server hands over at login, kept for the process in
// FrameConst::loginInfo. JSON members are the field names.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/web/RecordReader.h"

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

    void Fields(engine::FieldVisitor& v) {
        v.Field("accessToken", accessToken);
        v.Field("activityChannel", activityChannel);
        v.Field("countryCode", countryCode);
        v.Field("ctime", ctime);
        v.Field("newUser", newUser);
        v.Field("userId", userId);
        v.Field("inviteCode", inviteCode);
        v.Field("deviceId", deviceId);
        v.Field("email", email);
        v.Field("symbol", symbol);
        v.Field("currency", currency);
    }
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

    void Fields(engine::FieldVisitor& v) {
        v.Field("LuckyScratch", LuckyScratch);
        v.Field("Slot", Slot);
        v.Field("Checkin", Checkin);
        v.Field("LuckyWheel", LuckyWheel);
        v.Field("Openbox__bubble", Openbox__bubble);
        v.Field("Openbox__popup", Openbox__popup);
        v.Field("Openbox__offline", Openbox__offline);
        v.Field("Openbox__float", Openbox__float);
        v.Field("Balance", Balance);
        v.Field("invitation", invitation);
        v.Field("Achievement", Achievement);
        v.Field("daily_task", daily_task);
        v.Field("new_user_envelope", new_user_envelope);
        v.Field("invitation_ad_rebate", invitation_ad_rebate);
        v.Field("ad_rebate", ad_rebate);
        v.Field("lucky_draw", lucky_draw);
        v.Field("coin_wall", coin_wall);
        v.Field("client_json", client_json);
        v.Field("bonus_pool", bonus_pool);
        v.Field("newcomer_task", newcomer_task);
    }
};

struct ConfigDto {
    bool mstatus = false;  // review mode
    bool withdrawStatus = false;
    GameScenesMap gameScenesMap;

    void Fields(engine::FieldVisitor& v) {
        v.Field("mstatus", mstatus);
        v.Field("withdrawStatus", withdrawStatus);
        v.Field("gameScenesMap", gameScenesMap);
    }
};

struct LoginInfo {
    AccountDto accountDto;
    ConfigDto configDto;

    void Fields(engine::FieldVisitor& v) {
        v.Field("accountDto", accountDto);
        v.Field("configDto", configDto);
    }

    // Reads a record; missing members keep their defaults. Nullopt (with an
    // error line naming the member) when `json` is not an object or a member
    // has the wrong type.
    static std::optional<LoginInfo> FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace Torvik::Bramble::RvSDK
