// The game: starts the reward server (its own, in this process, unless one
// is named), the engine on the first scene and the SDK layer's login; a
// scripted ad or an input script may follow.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/game/EmbeddedServer.h"
#include "apps/game/GameStartup.h"
#include "apps/game/ScriptedAd.h"
#include "apps/game/ScriptedInput.h"
#include "apps/game/SdkLogin.h"
#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"
#include "framework/tools/testing/AutoTestUIDriver.h"

namespace {

constexpr int kLoginFailedExit = 3;

struct GameArgs {
    std::string rewardServer;  // --reward-server URL: a remote server
    std::string rewardCa;      // --reward-ca FILE: the CA that signed the remote server's certificate
    bool exitAfterLogin = false;
    bool offline = false;         // --offline: the device starts without a network
    bool debugConsole = false;    // --debug-console: the SDK host opens the debug console
    bool sdkTestPanel = false;    // --sdk-test-panel: the SDK test panel over the game
    bool uiTest = false;          // --ui-test: presses random controls of the top screen
    std::vector<char*> hostArgs;  // the rest, for the host
};

// Takes the game's own arguments out; false when one lacks its value.
bool TakeGameArgs(int argc, char** argv, GameArgs& args) {
    args.hostArgs.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--reward-server") {
            if (i + 1 >= argc) return false;
            args.rewardServer = argv[++i];
        } else if (arg == "--reward-ca") {
            if (i + 1 >= argc) return false;
            args.rewardCa = argv[++i];
        } else if (arg == "--exit-after-login") {
            args.exitAfterLogin = true;
        } else if (arg == "--offline") {
            args.offline = true;
        } else if (arg == "--debug-console") {
            args.debugConsole = true;
        } else if (arg == "--sdk-test-panel") {
            args.sdkTestPanel = true;
        } else if (arg == "--ui-test") {
            args.uiTest = true;
        } else {
            args.hostArgs.push_back(argv[i]);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage =
        "usage: game [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--scene NAME]\n"
        "            [--reward-server URL] [--reward-ca FILE] [--exit-after-login]\n"
        "            [--play-ad rewardVideo|interstitial]\n"
        "            [--offline] [--debug-console] [--sdk-test-panel]\n"
        "            [--ui-test] [--input-script FILE]\n";
    GameArgs args;
    if (!TakeGameArgs(argc, argv, args)) {
        std::fprintf(stderr, "game: --reward-server needs a URL and --reward-ca a file\n%s", kUsage);
        return 2;
    }
    engine::HostOptions defaults;
    defaults.title = "Slice";
    defaults.scene = "Game";
    const game_app::ScriptedAd::Request ad = game_app::ScriptedAd::TakeArgs(args.hostArgs);
    game_app::ScriptedInput::Request script = game_app::ScriptedInput::TakeArgs(args.hostArgs);
    engine::HostOptions options =
        engine::ParseHostArgs(static_cast<int>(args.hostArgs.size()), args.hostArgs.data(), defaults);
    // A flag of the game's own that cannot be read says so, not the host.
    if (const std::string& error = !ad.error.empty() ? ad.error : script.error; !error.empty()) {
        options.ok = false;
        options.error = error;
    }
    if (!options.ok) {
        std::fprintf(stderr, "game: %s\n%s", options.error.c_str(), kUsage);
        return 2;
    }
    // Offline, the start-up waits for a network that never comes: the login
    // the run waits for cannot happen.
    if (args.offline && args.exitAfterLogin) {
        std::fprintf(stderr, "game: no login: the device is offline (--offline)\n");
        return kLoginFailedExit;
    }
    game_app::EmbeddedServer server;
    if (!server.Start(args.rewardServer)) return 1;
    engine::Host host(options);
    if (!host.Init()) return 1;
    if (!args.rewardCa.empty() && !game_app::EmbeddedServer::TrustCa(args.rewardCa)) return 1;
    // First, so that its waits hear every line of the start-up.
    engine::Handle<game_app::ScriptedInput> player;
    std::optional<bool> scriptOk;
    if (script.wanted)
        player = engine::Handle<game_app::ScriptedInput>(
            game_app::ScriptedInput::Install(std::move(script.steps), [&](bool ok) {
                scriptOk = ok;
                host.RequestQuit();
            }));
    if (args.offline) engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    if (args.debugConsole) game_app::OpenLogAtStart();
    bool loggedIn = false;
    game_app::StartGame([&](bool ok) {
        loggedIn = ok;
        if (args.exitAfterLogin) host.RequestQuit();
    });
    if (args.sdkTestPanel) game_app::OpenTestPanel();
    if (ad.wanted) game_app::ScriptedAd::Install(ad.adType);
    if (args.uiTest)
        Corvane::AutoTestUIDriver::Install(Corvane::AutoTestUIType::Of<engine::Canvas>("Canvas"));
    int code = host.Run();
    if (script.wanted && !scriptOk && player) player->ReportUnfinished();
    server.Stop();
    if (code == 0 && args.exitAfterLogin && !loggedIn) code = kLoginFailedExit;
    if (code == 0 && script.wanted && scriptOk != true) code = game_app::ScriptedInput::kFailedExit;
    return code;
}
