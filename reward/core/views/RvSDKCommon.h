#pragma once
// The loading view that every reward feature shows while its request runs.

namespace Torvik::Bramble::RvSDK {

class RvSDKCommon {
public:
    static void ShowLoading();
    static void HideLoading();
};

}  // namespace Torvik::Bramble::RvSDK
