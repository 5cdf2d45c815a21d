#pragma once
// The gift boxes (and the scratch card): a claim under the rules of its
// game code, and the settlement's double of the last claim, paid by a
// watched video (grants::GrantDoubleOnVideo). The double's
// route takes every game code no other module claims.

#include <cstdint>
#include <filesystem>
#include <string>

#include "apps/reward-server/ServiceModule.h"
#include "apps/reward-server/modules/BoxRules.h"
#include "apps/reward-server/modules/BoxStore.h"

namespace reward_server {

class BoxService : public ServiceModule {
public:
    // Under the settings' rules file (the built-in rules when none is named).
    explicit BoxService(const ModuleContext& context);
    // Under `rules`.
    BoxService(RewardStore& money, BoxRules rules);

    static std::vector<SchemaStep> Schema() { return BoxStore::Schema(); }
    // Reads the rules file; false after an error line.
    bool Load() override;
    std::vector<Route> Routes() override;

    // Body {gameCode}: answers {award, userCoin, ads}.
    Outcome Claim(std::int64_t userId, const std::string& deviceId, const nlohmann::json& body);
    // Body {gameCode}: answers {award, userCoin}; spends a watched video.
    Outcome Double(std::int64_t userId, const std::string& deviceId, const nlohmann::json& body);

private:
    std::filesystem::path rulesFile_;
    BoxRules rules_;
    BoxStore store_;
};

}  // namespace reward_server
