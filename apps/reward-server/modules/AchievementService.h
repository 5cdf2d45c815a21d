#pragma once
// The achievement: a ladder of score steps climbed one step per watched
// video; each step's reward is claimed once, and the last one doubled once.

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class AchievementService : public ServiceModule {
public:
    explicit AchievementService(const ModuleContext& context);
    std::vector<Route> Routes() override;

private:
    Outcome Data(const Call& call);
    Outcome Reach(const Call& call);
    // The settlement's double of the last step, once, paid by a watched
    // video (grants::GrantDoubleOnVideo).
    Outcome Double(const Call& call);

    RewardStore& store_;
};

}  // namespace reward_server
