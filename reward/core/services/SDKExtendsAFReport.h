#pragma once
// Events of the attribution channel. The reward core reports its key events
// here too, so it lives beside the tracking model rather than with the
// extensions that link the core.

#include <optional>
#include <string>

#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::RvSDK {

class SDKExtendsAFReport {
public:
    // No values stand for an empty map. Nothing is logged.
    static void Report(const std::string& eventName, std::optional<Platform::TextMap> values = std::nullopt);
};

}  // namespace Torvik::Bramble::RvSDK
