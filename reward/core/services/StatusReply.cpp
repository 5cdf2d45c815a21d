#include "reward/core/services/StatusReply.h"

#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::RvSDK {

StatusReply StatusReply::Parse(const std::string& text) {
    StatusReply reply;
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        reply.parts.push_back(text.substr(start, bar - start));
    reply.parts.push_back(text.substr(start));
    const std::string& marker = reply.parts.front();
    if (marker == Platform::PlatformUtil::kSuccessMarker)
        reply.status = Status::Success;
    else if (marker == Platform::PlatformUtil::kFailMarker)
        reply.status = Status::Fail;
    return reply;
}

}  // namespace Torvik::Bramble::RvSDK
