#pragma once
// The SDK test panel's checks of the pay and account services: each reads
// what it is sent and answers what the server holds; none moves money or
// keeps anything.

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class PanelTestService : public ServiceModule {
public:
    explicit PanelTestService(const ModuleContext& context);
    std::vector<Route> Routes() override;

private:
    Outcome WithdrawTest(const Call& call);
    static Outcome WithdrawAccountTest(const Call& call);
    static Outcome UploadTransform(const Call& call);

    RewardStore& store_;
};

}  // namespace reward_server
