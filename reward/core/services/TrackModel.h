#pragma once
// Tracking events and user properties, handed to the native side through the
// platform bridge.

#include <functional>
#include <string>

#include "platform/bridge/PlatformUtil.h"

namespace Torvik::Bramble::RvSDK {

class TrackModel {
public:
    using Action = std::function<void()>;

    // The native answer's failure marker calls `fail`, its success marker
    // `success`; any other answer calls neither. Either may be empty.
    static void ReportEvent(const std::string& eventName, const Platform::TextMap& values, Action success,
                            Action fail);
    static void ReportUserProfile(const Platform::TextMap& userData, Action success, Action fail);
    // The attribution channel answers nothing: neither callback is ever called.
    static void ReportAFEvent(const std::string& eventName, const Platform::TextMap& values, Action success,
                              Action fail);
};

}  // namespace Torvik::Bramble::RvSDK
