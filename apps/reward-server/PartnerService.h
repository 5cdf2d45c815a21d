#pragma once
// The partner's targeting service on the desktop: answers the signed GET of
// the partner client (platform/web/PartnerApi.h) with the campaigns this
// device may be shown. A request with a wrong app key, a missing or wrong
// signature or a stale time stamp is refused; nothing is stored either way.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "apps/reward-server/RewardService.h"

namespace reward_server {

class PartnerService {
public:
    PartnerService(std::string appKey, std::string secret);

    // The app key and the secret from their files in `folder`, each made
    // on first use like the signing secret; null after an error line.
    static std::unique_ptr<PartnerService> Open(const std::filesystem::path& folder);

    // The answer to a GET of kTargetingPath: its target (path and
    // unescaped query).
    RewardReply Handle(std::string_view target) const;

private:
    std::string appKey_;
    std::string secret_;
};

}  // namespace reward_server
