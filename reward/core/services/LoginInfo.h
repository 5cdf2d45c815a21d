#pragma once
// The login record the server hands over at login, kept for the process in
// FrameConst::loginInfo. JSON members are the field names.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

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

    static constexpr auto Members() {
        using A = AccountDto;
        using S = std::string;
        return std::make_tuple(Member<A, S>{"accessToken", &A::accessToken},
                               Member<A, S>{"activityChannel", &A::activityChannel},
                               Member<A, S>{"countryCode", &A::countryCode}, Member<A, S>{"ctime", &A::ctime},
                               Member<A, bool>{"newUser", &A::newUser},
                               Member<A, std::int64_t>{"userId", &A::userId},
                               Member<A, S>{"inviteCode", &A::inviteCode},
                               Member<A, S>{"deviceId", &A::deviceId}, Member<A, S>{"email", &A::email},
                               Member<A, S>{"symbol", &A::symbol}, Member<A, S>{"currency", &A::currency});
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

    static constexpr auto Members() {
        using G = GameScenesMap;
        using F = Member<G, std::int32_t>;
        return std::make_tuple(
            F{"LuckyScratch", &G::LuckyScratch}, F{"Slot", &G::Slot}, F{"Checkin", &G::Checkin},
            F{"LuckyWheel", &G::LuckyWheel}, F{"Openbox__bubble", &G::Openbox__bubble},
            F{"Openbox__popup", &G::Openbox__popup}, F{"Openbox__offline", &G::Openbox__offline},
            F{"Openbox__float", &G::Openbox__float}, F{"Balance", &G::Balance},
            F{"invitation", &G::invitation}, F{"Achievement", &G::Achievement},
            F{"daily_task", &G::daily_task}, F{"new_user_envelope", &G::new_user_envelope},
            F{"invitation_ad_rebate", &G::invitation_ad_rebate}, F{"ad_rebate", &G::ad_rebate},
            F{"lucky_draw", &G::lucky_draw}, F{"coin_wall", &G::coin_wall}, F{"client_json", &G::client_json},
            F{"bonus_pool", &G::bonus_pool}, F{"newcomer_task", &G::newcomer_task});
    }
};

struct ConfigDto {
    bool mstatus = false;  // review mode
    bool withdrawStatus = false;
    GameScenesMap gameScenesMap;

    static constexpr auto Members() {
        return std::make_tuple(Member<ConfigDto, bool>{"mstatus", &ConfigDto::mstatus},
                               Member<ConfigDto, bool>{"withdrawStatus", &ConfigDto::withdrawStatus},
                               Member<ConfigDto, GameScenesMap>{"gameScenesMap", &ConfigDto::gameScenesMap});
    }
};

struct LoginInfo {
    AccountDto accountDto;
    ConfigDto configDto;

    static constexpr auto Members() {
        return std::make_tuple(Member<LoginInfo, AccountDto>{"accountDto", &LoginInfo::accountDto},
                               Member<LoginInfo, ConfigDto>{"configDto", &LoginInfo::configDto});
    }

    // Reads a record; missing members keep their defaults. Nullopt (with an
    // error line naming the member) when `json` is not an object or a member
    // has the wrong type.
    static std::optional<LoginInfo> FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace Torvik::Bramble::RvSDK
