#pragma once
// The coin systems and their balances: the systems' settings, an account's
// balance and bookings, and the additions and takings a client asks for,
// bounded by the server's limits (ServerRules::scoreLimits).

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class CoinService : public ServiceModule {
public:
    explicit CoinService(const ModuleContext& context);
    std::vector<Route> Routes() override;

private:
    Outcome ConfigList(const Call& call);
    Outcome UserCoinInfo(const Call& call);
    Outcome GenerateSysCode(const Call& call);
    Outcome UserCoinInfoByCode(const Call& call);
    // sign 1 adds, -1 takes.
    Outcome ChangeScore(const Call& call, double sign);

    RewardStore& store_;
    const ServerRules& rules_;
};

}  // namespace reward_server
