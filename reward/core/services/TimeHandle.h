#pragma once
// Millisecond time stamps and minute-second texts.

#include <string>

namespace Torvik::Bramble::RvSDK {

class TimeHandle {
public:
    // Milliseconds since 1970-01-01 00:00 UTC.
    static double GetTimestamp();
    // "mm:ss": minutes padded below 10, seconds padded below 10.
    static std::string ParseSecond(int seconds);
};

}  // namespace Torvik::Bramble::RvSDK
