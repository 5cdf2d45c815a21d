#pragma once
// The ad ledger: a rewarded video counts when the ad network's signed report
// of it comes in, once per transaction id and up to the day's cap
// (ServerRules::adWatchesPerDay). The reports seen are kept in a table of
// their own.

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class AdWatchService : public ServiceModule {
public:
    explicit AdWatchService(const ModuleContext& context);
    static std::vector<SchemaStep> Schema();
    // The ad network's key, made on first use beside the signing secret;
    // false after an error line.
    bool Load() override;
    std::vector<Route> Routes() override;

private:
    Outcome Watched(const Call& call);

    RewardStore& store_;
    const ServerRules& rules_;
    std::filesystem::path keyFile_;
    // None: every report is refused.
    std::string adNetworkKey_;
};

}  // namespace reward_server
