#include "platform/bridge/InviteShare.h"

#include "platform/web/RecordReader.h"

namespace Torvik::Bramble::Platform {
namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

std::string ShareConfigJson(InviteShare share, Halvard::ECountryCode current) {
    ShareConfig& config = share.shareConfig;
    config.inviteCode = share.inviteCode;
    std::string chosen = config.ShareContentDefault;
    for (const auto& entry : share.ShareContents)
        if (entry.CountryCode == current && !IsBlank(entry.content)) chosen = entry.content;
    config.ShareContent = chosen;
    return RvSDK::WriteRecord(config).dump();
}

}  // namespace Torvik::Bramble::Platform
