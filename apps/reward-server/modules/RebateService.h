#pragma once
// The ad rebate: each watched video the ad ledger counted earns one rebate
// unless it paid a double (grants::UnpaidVideos), claimed in order, each
// asked for with a freshly signed header.

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class RebateService : public ServiceModule {
public:
    explicit RebateService(const ModuleContext& context);
    std::vector<Route> Routes() override;

private:
    Outcome Rebate(const Call& call);

    RewardStore& store_;
};

}  // namespace reward_server
