#pragma once
// The reward layer's one front for ads: plays a rewarded video or an
// interstitial and routes each answer to the caller's callback of its kind,
// and shows or hides the banner by a count of the views covering it.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/bridge/AdTypes.h"

namespace Torvik::Bramble::RvSDK {

using AdCallbacks = std::map<Platform::adCallbackType, std::function<void()>>;

class AdModel {
public:
    // Scenes whose views never touch the banner.
    static constexpr std::array<const char*, 5> BannerFilter{"Log", "Loading", "FloatBox", "BubbleBox",
                                                             "AdLoad"};

    // Each callback fires at most once, on the first answer of its kind;
    // `callbacks` may be null.
    static void Play(const std::string& adPlacement, Platform::AdType adType, Platform::BannerType bannerType,
                     std::shared_ptr<AdCallbacks> callbacks);
    // The callbacks of a rewarded video whose close decides: `rewarded` when
    // its play or its reward finished, else `notRewarded`; `failed` when it
    // fails to load or to show. Any of them may be empty.
    static std::shared_ptr<AdCallbacks> RewardedVideo(std::function<void()> rewarded,
                                                      std::function<void()> notRewarded,
                                                      std::function<void()> failed);
    // One more view covers the banner.
    static void HideBanner(const std::string& entrance);
    // One covering view is gone.
    static void ShowBanner(const std::string& entrance);

    static bool isReward() { return isReward_; }
    // 1 minus the number of covering views; never above 1.
    static std::int32_t showBannerCount() { return showBannerCount_; }

    static void ResetForTests();

private:
    static inline bool isReward_ = false;
    // 1 minus the open covering views: the banner shows again once none is open.
    static inline std::int32_t showBannerCount_ = 1;
};

}  // namespace Torvik::Bramble::RvSDK
