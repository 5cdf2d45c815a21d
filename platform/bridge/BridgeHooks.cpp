/*
 * Forwards each request to its hook when one is set, and otherwise logs a warning and falls back
 * to a default. The hooks are static, so whatever is set applies to the whole process.
 */
#include "platform/bridge/BridgeHooks.h"

#include "engine/core/Log.h"

namespace Torvik::Bramble::Platform {
namespace {

void Missing(const char* hook) {
    engine::Log::Warningf("PlatformUtil: no {} is set", hook);
}

}  // namespace

std::string BridgeHooks::LoginConfigJson() {
    if (loginConfigJson) return loginConfigJson();
    Missing("login configuration");
    // An empty object rather than an empty string, so the result still parses as JSON.
    return "{}";
}

InviteShare BridgeHooks::InviteShareInputs() {
    if (inviteShare) return inviteShare();
    Missing("share configuration");
    return {};
}

void BridgeHooks::OpenRateView() {
    if (openRateView) return openRateView();
    Missing("rating view");
}

void BridgeHooks::OpenUrl(const std::string& url) {
    if (openUrl) return openUrl(url);
    Missing("URL handler");
}

std::string BridgeHooks::CoinServerHost() {
    if (coinServerHost) return coinServerHost();
    Missing("coin server host");
    return "";
}

// Also clears inviteShareTexts, which has no forwarding method here.
void BridgeHooks::ResetForTests() {
    loginConfigJson = nullptr;
    inviteShare = nullptr;
    inviteShareTexts = nullptr;
    openRateView = nullptr;
    openUrl = nullptr;
    coinServerHost = nullptr;
}

}  // namespace Torvik::Bramble::Platform
