#include "reward/core/services/LoginInfo.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "reward/core/services/RecordFields.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using FlagMember = std::pair<const char*, std::int32_t GameScenesMap::*>;

constexpr std::array<FlagMember, 20> kFlags{{
    {"LuckyScratch", &GameScenesMap::LuckyScratch},
    {"Slot", &GameScenesMap::Slot},
    {"Checkin", &GameScenesMap::Checkin},
    {"LuckyWheel", &GameScenesMap::LuckyWheel},
    {"Openbox__bubble", &GameScenesMap::Openbox__bubble},
    {"Openbox__popup", &GameScenesMap::Openbox__popup},
    {"Openbox__offline", &GameScenesMap::Openbox__offline},
    {"Openbox__float", &GameScenesMap::Openbox__float},
    {"Balance", &GameScenesMap::Balance},
    {"invitation", &GameScenesMap::invitation},
    {"Achievement", &GameScenesMap::Achievement},
    {"daily_task", &GameScenesMap::daily_task},
    {"new_user_envelope", &GameScenesMap::new_user_envelope},
    {"invitation_ad_rebate", &GameScenesMap::invitation_ad_rebate},
    {"ad_rebate", &GameScenesMap::ad_rebate},
    {"lucky_draw", &GameScenesMap::lucky_draw},
    {"coin_wall", &GameScenesMap::coin_wall},
    {"client_json", &GameScenesMap::client_json},
    {"bonus_pool", &GameScenesMap::bonus_pool},
    {"newcomer_task", &GameScenesMap::newcomer_task},
}};

constexpr const char* kName = "LoginInfo";

// The object under `key` (a missing member reads as an empty object).
const nlohmann::json* Member(const nlohmann::json& json, const char* key, bool& ok) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return &empty;
    if (it->is_object()) return &*it;
    engine::Log::Errorf("{}: field '{}' is not an object ({})", kName, key, it->type_name());
    ok = false;
    return &empty;
}

}  // namespace

std::optional<std::int32_t> GameScenesMap::Flag(std::string_view name) const {
    for (const auto& [key, member] : kFlags)
        if (name == key) return this->*member;
    return std::nullopt;
}

std::optional<LoginInfo> LoginInfo::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        engine::Log::Errorf("{}: the record is not a JSON object ({})", kName, json.type_name());
        return std::nullopt;
    }
    LoginInfo info;
    bool ok = true;
    const nlohmann::json& account = *Member(json, "accountDto", ok);
    AccountDto& a = info.accountDto;
    ok &= ReadField(account, "accessToken", a.accessToken, kName);
    ok &= ReadField(account, "activityChannel", a.activityChannel, kName);
    ok &= ReadField(account, "countryCode", a.countryCode, kName);
    ok &= ReadField(account, "ctime", a.ctime, kName);
    ok &= ReadField(account, "newUser", a.newUser, kName);
    ok &= ReadField(account, "userId", a.userId, kName);
    ok &= ReadField(account, "inviteCode", a.inviteCode, kName);
    ok &= ReadField(account, "deviceId", a.deviceId, kName);
    ok &= ReadField(account, "email", a.email, kName);
    ok &= ReadField(account, "symbol", a.symbol, kName);
    ok &= ReadField(account, "currency", a.currency, kName);

    const nlohmann::json& config = *Member(json, "configDto", ok);
    ok &= ReadField(config, "mstatus", info.configDto.mstatus, kName);
    ok &= ReadField(config, "withdrawStatus", info.configDto.withdrawStatus, kName);
    const nlohmann::json& scenes = *Member(config, "gameScenesMap", ok);
    for (const auto& [key, member] : kFlags)
        ok &= ReadField(scenes, key, info.configDto.gameScenesMap.*member, kName);
    if (!ok) return std::nullopt;
    return info;
}

nlohmann::ordered_json LoginInfo::ToJson() const {
    const AccountDto& a = accountDto;
    nlohmann::ordered_json scenes = nlohmann::ordered_json::object();
    for (const auto& [key, member] : kFlags) scenes[key] = configDto.gameScenesMap.*member;
    return {{"accountDto",
             {{"accessToken", a.accessToken},
              {"activityChannel", a.activityChannel},
              {"countryCode", a.countryCode},
              {"ctime", a.ctime},
              {"newUser", a.newUser},
              {"userId", a.userId},
              {"inviteCode", a.inviteCode},
              {"deviceId", a.deviceId},
              {"email", a.email},
              {"symbol", a.symbol},
              {"currency", a.currency}}},
            {"configDto",
             {{"mstatus", configDto.mstatus},
              {"withdrawStatus", configDto.withdrawStatus},
              {"gameScenesMap", scenes}}}};
}

}  // namespace Torvik::Bramble::RvSDK
