#pragma once
// The base address of the reward server this run talks to, such as
// http://127.0.0.1:40123: set once by the app at start (its own embedded
// server, or a remote one it was told of); empty until then. The desktop
// device side and the reward SDK's hosts read it from here.

#include <string>

namespace Torvik::Bramble::Platform {

class RewardServerAddress {
public:
    // Trailing slashes are dropped, so paths append cleanly.
    static void Set(std::string baseUrl);
    static const std::string& Get();
    static void ResetForTests();
};

}  // namespace Torvik::Bramble::Platform
