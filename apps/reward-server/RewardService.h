#pragma once
// The reward server's requests, apart from the transport: a path, the ad
// header's text and a body in, one reply envelope out. Every amount comes
// from the server's own rules and records (ServerRules, the feature tables);
// every refusal is a non-zero code and changes nothing. Each grant and each
// refusal is one audit line (user, route, amount, result); other requests
// log nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RewardStore.h"
#include "apps/reward-server/ServerRules.h"

namespace reward_server {

class BoxService;

struct RewardReply {
    int httpStatus = 200;
    std::string body;
};

class RewardService {
public:
    // `secret` signs and checks the request headers; the store must be open.
    // `clientConfig` is the configuration record every account is answered;
    // `adNetworkKey` checks the ad network's watch reports (none: every
    // report is refused).
    RewardService(RewardStore& store, std::string secret, nlohmann::json clientConfig = DefaultClientConfig(),
                  ServerRules rules = {}, std::string adNetworkKey = {});

    // `adHeader` is nothing when the request carried none.
    RewardReply Handle(std::string_view path, const std::optional<std::string>& adHeader,
                       std::string_view body);

    static std::string Envelope(int code, std::string_view message, const nlohmann::json& data = nullptr);
    // No OKSpin banner on the home screen, the own banner instead.
    static nlohmann::json DefaultClientConfig();
    // The gift boxes' claims and doubles, set by the server when it starts.
    BoxService* boxes = nullptr;

private:
    struct Outcome {
        int code = 0;
        std::string message;
        nlohmann::json data;
        // A grant (audited when it succeeds) and its amount, or the amount
        // a refused grant asked for.
        bool grant = false;
        double amount = 0;
    };
    using Handler = Outcome (RewardService::*)(const Account&, const nlohmann::json&);

    Outcome Login(const nlohmann::json& body);
    Outcome Authenticate(const std::optional<std::string>& adHeader, Account& account);
    Outcome CoinConfigList(const Account&, const nlohmann::json&);
    Outcome UserCoinInfo(const Account& account, const nlohmann::json& body);
    Outcome GenerateCoinSysCode(const Account& account, const nlohmann::json& body);
    Outcome UserCoinInfoSysCode(const Account& account, const nlohmann::json& body);
    Outcome AddUserScore(const Account& account, const nlohmann::json& body);
    Outcome SubUserScore(const Account& account, const nlohmann::json& body);
    Outcome ChangeScore(const Account& account, const nlohmann::json& body, double sign);
    Outcome ClientConfig(const Account&, const nlohmann::json&);
    Outcome BoxClaim(const Account& account, const nlohmann::json& body);
    Outcome SettlementDouble(const Account& account, const nlohmann::json& body);
    // Feature endpoints: RebateService.cpp, AchievementService.cpp, RateService.cpp.
    Outcome AdWatched(const Account& account, const nlohmann::json& body);
    Outcome AdRebate(const Account& account, const nlohmann::json& body);
    Outcome AchievementData(const Account& account, const nlohmann::json& body);
    Outcome AchievementReach(const Account& account, const nlohmann::json& body);
    // The settlement's double of the last achievement step, once.
    Outcome AchievementDouble(const Account& account);
    static bool IsAchievement(const nlohmann::json& body);
    Outcome RatePrompt(const Account& account, const nlohmann::json& body);
    // Account endpoints: AccountService.cpp; the test panel's checks: PanelTestService.cpp.
    Outcome ChangeCountry(const Account& account, const nlohmann::json& body);
    Outcome WithdrawTest(const Account& account, const nlohmann::json& body);
    Outcome WithdrawAccountTest(const Account& account, const nlohmann::json& body);
    Outcome UploadTransform(const Account& account, const nlohmann::json& body);
    static Handler Find(std::string_view path);

    RewardStore& store_;
    std::string secret_;
    nlohmann::json clientConfig_;
    ServerRules rules_;
    std::string adNetworkKey_;
};

}  // namespace reward_server
