/*
 * Converts between clock time points and millisecond counts held as doubles, and formats seconds
 * as text. Only GetTimeStampByZone touches shared state: it switches the process's TZ variable for
 * a moment and puts it back.
 */
#include "reward/core/services/TimeHandle.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace Torvik::Bramble::RvSDK {
namespace {

constexpr const char* kLeadingText = "";
constexpr const char* kPadText = "0";
constexpr const char* kSeparator = ":";

}  // namespace

TimeHandle& TimeHandle::Instance() {
    static TimeHandle instance;
    return instance;
}

std::optional<double> TimeHandle::GetTimeStampByZone(const std::string& zoneId) {
    // Only a zone file of the system's time-zone database is accepted.
    const std::filesystem::path zones = "/usr/share/zoneinfo";
    const std::filesystem::path file = (zones / zoneId).lexically_normal();
    // An absolute zoneId would replace the zones directory in the `/` above, and ".." could climb
    // out of it. The empty test stands first because front() needs a character.
    const bool inside = !zoneId.empty() && zoneId.find("..") == std::string::npos && zoneId.front() != '/';
    std::error_code ec;
    if (!inside || !std::filesystem::is_regular_file(file, ec)) {
        engine::Log::Errorf("TimeHandle: unknown time zone '{}'", zoneId);
        return std::nullopt;
    }
    static std::mutex zoneLock;
    const std::lock_guard lock(zoneLock);
    const char* saved = std::getenv("TZ");
    // Copied because the setenv below may invalidate the text that getenv returned.
    const std::string before = saved ? saved : "";
    setenv("TZ", zoneId.c_str(), 1);
    tzset();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    // tm_gmtoff is the zone's offset in seconds east of UTC, daylight saving included. At 12:00
    // UTC a zone eight hours ahead adds 28800, so the result reads 20:00.
    const double shifted = static_cast<double>(seconds) + static_cast<double>(local.tm_gmtoff);
    // The part of the second that time_t drops: 1700000000123 ms less 1700000000 s leaves 123.
    const double millis = GetTimeSince1970(now) - static_cast<double>(seconds) * 1000.0;
    return shifted * 1000.0 + millis;
}

double TimeHandle::GetTimestamp() {
    return GetTimeSince1970(std::chrono::system_clock::now());
}

double TimeHandle::GetTimeSince1970(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(time.time_since_epoch()).count());
}

std::chrono::system_clock::time_point TimeHandle::GetDateTimeByTimestamp(double milliseconds) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(std::llround(milliseconds)));
}

std::string TimeHandle::ParseSecond(int seconds) {
    std::string out = kLeadingText;
    // Below 600 seconds the minutes have one digit: 75 gives "01:15", 600 gives "10:00". Minutes
    // do not roll over into hours, so 3661 gives "61:01".
    if (seconds < 600) out += kPadText;
    out += std::to_string(seconds / 60);
    out += kSeparator;
    if (seconds % 60 <= 9) out += kPadText;
    out += std::to_string(seconds % 60);
    return out;
}

}  // namespace Torvik::Bramble::RvSDK
