/*
 * Converts the ad enumerations to the text used on the bridge, and event names back to values. The
 * name tables are indexed by enumerator value, so their order must match the enums.
 */
#include "platform/bridge/AdTypes.h"

#include <array>

namespace Torvik::Bramble::Platform {
namespace {

constexpr std::array<std::string_view, 4> kBannerNames = {"size_32050", "size_32090", "size_30050",
                                                          "size_smart"};
constexpr std::array<std::string_view, 8> kAdEventNames = {
    "loadShow", "loadFail", "close", "click", "willShow", "willShowFail", "playFinish", "rewardFinish"};

}  // namespace

std::string ToText(AdType type) {
    return std::to_string(static_cast<int>(type));
}

std::string_view Name(BannerType type) {
    // at() throws std::out_of_range for a value beyond the table.
    return kBannerNames.at(static_cast<std::size_t>(type));
}

std::string_view Name(adCallbackType type) {
    return kAdEventNames.at(static_cast<std::size_t>(type));
}

std::optional<adCallbackType> ParseAdCallbackType(std::string_view name) {
    // The match is exact and case-sensitive; "click" is found at index 3, the value of click.
    for (std::size_t i = 0; i < kAdEventNames.size(); ++i)
        if (kAdEventNames[i] == name) return static_cast<adCallbackType>(i);
    return std::nullopt;
}

}  // namespace Torvik::Bramble::Platform
