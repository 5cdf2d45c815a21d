#pragma once
// The remote configuration record every account is answered: the one of the
// settings' file, or the built-in one.

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class ConfigService : public ServiceModule {
public:
    explicit ConfigService(const ModuleContext& context);
    // No OKSpin banner on the home screen, the own banner instead.
    static nlohmann::json DefaultClientConfig();

    // The record of the settings' configuration file; false after an error
    // line when the file is unreadable or holds no JSON object.
    bool Load() override;
    std::vector<Route> Routes() override;

private:
    std::filesystem::path file_;
    nlohmann::json config_ = DefaultClientConfig();
};

}  // namespace reward_server
