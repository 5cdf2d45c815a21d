#pragma once
// The partner's targeting service on the desktop: answers the signed GET of
// the partner client (platform/web/PartnerApi.h) with the campaigns this
// device may be shown. A request with a wrong app key, a missing or wrong
// signature or a stale time stamp is refused; nothing is stored either way.

#include <filesystem>
#include <string>
#include <string_view>

#include "apps/reward-server/ServiceModule.h"

namespace reward_server {

class PartnerService : public ServiceModule {
public:
    // Keys in the folder of the settings' signing secret.
    explicit PartnerService(const ModuleContext& context);

    // The app key and the secret from their files, each made on first use
    // like the signing secret; false after an error line.
    bool Load() override;
    std::vector<Route> Routes() override { return {}; }
    std::vector<RawRoute> RawRoutes() override;

    // The answer to a GET of kTargetingPath: its target (path and
    // unescaped query).
    RewardReply Handle(std::string_view target) const;

private:
    std::filesystem::path folder_;
    std::string appKey_;
    std::string secret_;
};

}  // namespace reward_server
