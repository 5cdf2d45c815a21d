#pragma once
// The reward server's gift-box claims and the settlement's double reward:
// the rules of each game code, and the claims in their own store.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/reward-server/BoxRules.h"
#include "apps/reward-server/BoxStore.h"

namespace reward_server {

struct BoxOutcome {
    int code = 0;
    std::string message;
    nlohmann::json data;
};

class BoxService {
public:
    BoxService(RewardStore& money, BoxRules rules);

    // The claims in `money` (open) under the rules of `rulesFile` (built-in
    // when empty); null after an error line.
    static std::unique_ptr<BoxService> Open(RewardStore& money, const std::filesystem::path& rulesFile);

    // Body {gameCode}: answers {award, userCoin, ads} (BoxService.cpp).
    BoxOutcome Claim(std::int64_t userId, const std::string& deviceId, const nlohmann::json& body);
    // Body {gameCode}: answers {award, userCoin} (SettlementService.cpp).
    BoxOutcome Double(std::int64_t userId, const std::string& deviceId, const nlohmann::json& body);

private:
    BoxRules rules_;
    BoxStore store_;
};

// Shared by the two requests.
namespace box_detail {
// The body's game code; empty when it is missing or not a text.
std::string GameCodeOf(const nlohmann::json& body);
nlohmann::json UserCoin(const std::string& sysCode, const std::string& deviceId, const Balance& balance);
nlohmann::json Award(const std::string& id, const std::string& sysCode, const std::string& sysName,
                     const std::string& coinCode, double amount, std::int32_t doubles);
std::string NowText();
}  // namespace box_detail

}  // namespace reward_server
