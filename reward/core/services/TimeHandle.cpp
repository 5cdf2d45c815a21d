#include "reward/core/services/TimeHandle.h"

#include <cmath>

namespace Torvik::Bramble::RvSDK {
namespace {

constexpr const char* kLeadingText = "";
constexpr const char* kPadText = "0";
constexpr const char* kSeparator = ":";

}  // namespace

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
    if (seconds < 600) out += kPadText;
    out += std::to_string(seconds / 60);
    out += kSeparator;
    if (seconds % 60 <= 9) out += kPadText;
    out += std::to_string(seconds % 60);
    return out;
}

}  // namespace Torvik::Bramble::RvSDK
