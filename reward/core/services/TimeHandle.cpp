#include "reward/core/services/TimeHandle.h"

#include <chrono>

namespace Torvik::Bramble::RvSDK {
namespace {

constexpr const char* kLeadingText = "";
constexpr const char* kPadText = "0";
constexpr const char* kSeparator = ":";

}  // namespace

double TimeHandle::GetTimestamp() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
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
