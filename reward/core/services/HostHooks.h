#pragma once
// The one place where the reward SDK hands the SDK host and the bridge the
// services they call: the timer tick, the on-line time report, the login
// settings sent to the native side, the request client's server and header,
// the coin systems of the views, the views' camera, the SDK's sound
// player, the rating view and the debug console.

namespace Torvik::Bramble::RvSDK {

class HostHooks {
public:
    // Sets the hooks; running it again changes nothing.
    static void Install();
};

}  // namespace Torvik::Bramble::RvSDK
