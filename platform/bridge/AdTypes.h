#pragma once
// The ad enumerations shared by the facade, the ad model and the bridge.
// Ad types cross the bridge as their decimal number, banner sizes and ad
// events as their names.

#include <optional>
#include <string>
#include <string_view>

namespace Torvik::Bramble::Platform {

enum class AdType { reward = 0, Interstitial = 1 };

enum class BannerType { size_32050 = 0, size_32090 = 1, size_30050 = 2, size_smart = 3 };

enum class adCallbackType {
    loadShow = 0,
    loadFail = 1,
    close = 2,
    click = 3,
    willShow = 4,
    willShowFail = 5,
    playFinish = 6,
    rewardFinish = 7
};

std::string ToText(AdType type);
std::string_view Name(BannerType type);
std::string_view Name(adCallbackType type);
// The ad event of a name, or nothing for a name that is none.
std::optional<adCallbackType> ParseAdCallbackType(std::string_view name);

}  // namespace Torvik::Bramble::Platform
