#pragma once
// What the bridge reads from the layers above it (the reward SDK's settings,
// login and views), which set these hooks when they start. An unset hook is
// logged where it is needed and its default used.

#include <functional>
#include <string>

#include "platform/bridge/InviteShare.h"

namespace Torvik::Bramble::Platform {

class BridgeHooks {
public:
    // The JSON of the login configuration.
    static inline std::function<std::string()> loginConfigJson;
    // The inputs of an invitation's share configuration.
    static inline std::function<InviteShare()> inviteShare;
    // The share texts of the extensions' configuration, which the start-up's
    // inviteShare adds to the account's invite code.
    static inline std::function<InviteShareTexts()> inviteShareTexts;
    // Opens the rating view.
    static inline std::function<void()> openRateView;
    // Opens a link with the system's URL handler.
    static inline std::function<void(const std::string&)> openUrl;
    // The coin server's host.
    static inline std::function<std::string()> coinServerHost;

    // The hooks' values, or their defaults with a warning naming the hook.
    static std::string LoginConfigJson();
    static InviteShare InviteShareInputs();
    static void OpenRateView();
    static void OpenUrl(const std::string& url);
    static std::string CoinServerHost();

    static void ResetForTests();
};

}  // namespace Torvik::Bramble::Platform
