#pragma once
// Accounts: the login of a device (its key registered at the first login,
// presented at every later one; a new token each time) and the move of the
// signed-in account to another country, which the next login answers.

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class AccountService : public ServiceModule {
public:
    explicit AccountService(const ModuleContext& context);
    std::vector<Route> Routes() override;

private:
    Outcome Login(const Call& call);
    Outcome ChangeCountry(const Call& call);

    RewardStore& store_;
    std::string_view secret_;
};

}  // namespace reward_server
