#pragma once
// Opens the rate-the-app prompt.

namespace Torvik::Bramble::RvSDK {

class RateGuideModel {
public:
    // Through the platform bridge, which opens the rating view.
    static void OpenRateGuide();
};

}  // namespace Torvik::Bramble::RvSDK
