#pragma once
// Hands the view-model base and the SDK entry the gift boxes and the
// settlement: the base's settlement and popup-loading hooks and the offline
// box shown after a login.

namespace Torvik::Bramble::RvSDK {

class GiftBoxHooks {
public:
    // Sets the hooks; running it again changes nothing.
    static void Install();
};

}  // namespace Torvik::Bramble::RvSDK
