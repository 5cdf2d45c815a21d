#pragma once
// The rating prompt: every signed-in player may be asked; each ask is
// counted in the ledger (for nothing).

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class RateService : public ServiceModule {
public:
    explicit RateService(const ModuleContext& context);
    std::vector<Route> Routes() override;

private:
    Outcome Prompt(const Call& call);

    RewardStore& store_;
};

}  // namespace reward_server
