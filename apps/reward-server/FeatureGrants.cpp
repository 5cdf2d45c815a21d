#include "apps/reward-server/FeatureGrants.h"

#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/web/RewardFeatureApi.h"

namespace reward_server::grants {

std::string Now() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}",
                       fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
}

std::string DayStart(const std::string& now) {
    return now.substr(0, 10) + " 00:00:00";
}

std::int64_t UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool HasGameCode(const nlohmann::json& body, std::string_view gameCode) {
    const auto it = body.find(platform::reward_api::kGameCode);
    return it != body.end() && it->is_string() && it->get<std::string>() == gameCode;
}

nlohmann::json Award(const std::string& id, double amount, int doubles) {
    return {{"id", id},       {"sysCode", kCoinSystem}, {"sysName", "Coins"}, {"sysIcon", ""},
            {"coinCode", ""}, {"coinRuleName", ""},     {"amount", amount},   {"doubles", doubles}};
}

nlohmann::json UserCoin(const Account& account, const Balance& balance) {
    return {{"sysCode", kCoinSystem},
            {"prdId", ""},
            {"deviceId", account.deviceId},
            {"coin", balance.coin},
            {"totalAdd", balance.totalAdd}};
}

}  // namespace reward_server::grants
