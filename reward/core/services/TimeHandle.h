#pragma once
// Millisecond time stamps and minute-second texts.

#include <chrono>
#include <optional>
#include <string>

namespace Torvik::Bramble::RvSDK {

class TimeHandle {
public:
    // The process-wide instance.
    static TimeHandle& Instance();
    // 1970-01-01 00:00 UTC.
    const std::chrono::system_clock::time_point startTime{};

    // The wall-clock reading now in the time zone `zoneId` (an IANA name such
    // as "Asia/Shanghai"), taken as a plain date-time, in milliseconds from
    // 1970-01-01 00:00; nullopt after an error line for an unknown zone.
    static std::optional<double> GetTimeStampByZone(const std::string& zoneId);
    // Milliseconds since 1970-01-01 00:00 UTC.
    static double GetTimestamp();
    // Milliseconds from 1970-01-01 00:00 UTC to `time`.
    static double GetTimeSince1970(std::chrono::system_clock::time_point time);
    // The moment `milliseconds` (rounded to whole ones) after 1970-01-01 00:00 UTC.
    static std::chrono::system_clock::time_point GetDateTimeByTimestamp(double milliseconds);
    // "mm:ss": minutes padded below 10, seconds padded below 10.
    static std::string ParseSecond(int seconds);
};

}  // namespace Torvik::Bramble::RvSDK
