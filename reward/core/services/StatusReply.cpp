/*
 * Splits a native answer at '|' and sets the status from the first part, which has to equal a
 * marker exactly; otherwise the status stays Other.
 */
#include "reward/core/services/StatusReply.h"

#include "engine/core/TextTools.h"
#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::RvSDK {

StatusReply StatusReply::Parse(const std::string& text) {
    StatusReply reply;
    reply.parts = engine::Split(text, '|');
    const std::string& marker = reply.parts.front();
    if (marker == Platform::PlatformUtil::kSuccessMarker)
        reply.status = Status::Success;
    else if (marker == Platform::PlatformUtil::kFailMarker)
        reply.status = Status::Fail;
    return reply;
}

}  // namespace Torvik::Bramble::RvSDK
