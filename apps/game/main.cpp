// The game: starts the reward server (its own, in this process, unless one
// is named), the engine on the first scene and the SDK layer's login; a
// scripted ad or an input script may follow.

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "apps/game/EmbeddedServer.h"
#include "apps/game/GameStartup.h"
#include "apps/game/ScriptedAd.h"
#include "apps/game/ScriptedInput.h"
#include "apps/game/SdkLogin.h"
#include "apps/game/Switches.h"
#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"
#include "framework/tools/testing/AutoTestUIDriver.h"

namespace {

constexpr int kLoginFailedExit = 3;
constexpr int kNeverPlayableExit = 5;

// After the first playable frame: one line on standard output with the
// steady clock's reading, for a caller that timed the program's start, and
// the time since main began.
int ReportPlayable(int code, bool playable, std::chrono::steady_clock::time_point mainStart) {
    if (code != 0) return code;
    if (!playable) {
        std::fprintf(stderr, "game: the first level never became playable\n");
        return kNeverPlayableExit;
    }
    const auto now = std::chrono::steady_clock::now();
    std::printf("game: playable at steady clock %lld ns, %.3f ms after main began\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count()),
                std::chrono::duration<double, std::milli>(now - mainStart).count());
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto mainStart = std::chrono::steady_clock::now();
    game_app::Arguments args = game_app::ReadArguments(argc, argv);
    if (args.help) {
        std::fputs(game_app::Usage().c_str(), stdout);
        return 0;
    }
    if (!args.error.empty()) {
        std::fprintf(stderr, "game: %s\n%s", args.error.c_str(), game_app::Usage().c_str());
        return 2;
    }
    const std::string rewardServer = args.Value(game_app::kRewardServer);
    const std::string rewardCa = args.Value(game_app::kRewardCa);
    const bool exitAfterLogin = args.Has(game_app::kExitAfterLogin);
    const bool offline = args.Has(game_app::kOffline);
    engine::HostOptions defaults;
    defaults.title = "Slice";
    defaults.scene = "Game";
    game_app::ScriptedAd::Request ad;
    if (args.Has(game_app::ScriptedAd::kFlag))
        ad = game_app::ScriptedAd::Read(args.Value(game_app::ScriptedAd::kFlag));
    game_app::ScriptedInput::Request script;
    if (args.Has(game_app::ScriptedInput::kFlag))
        script = game_app::ScriptedInput::Read(args.Value(game_app::ScriptedInput::kFlag));
    engine::HostOptions options =
        engine::ParseHostArgs(static_cast<int>(args.hostArgs.size()), args.hostArgs.data(), defaults);
    // A switch of the game's own that cannot be read says so, not the host.
    if (const std::string& error = !ad.error.empty() ? ad.error : script.error; !error.empty()) {
        options.ok = false;
        options.error = error;
    }
    if (!options.ok) {
        std::fprintf(stderr, "game: %s\n%s", options.error.c_str(), game_app::Usage().c_str());
        return 2;
    }
    // Offline, the start-up waits for a network that never comes: the login
    // the run waits for cannot happen.
    if (offline && exitAfterLogin) {
        std::fprintf(stderr, "game: no login: the device is offline (--offline)\n");
        return kLoginFailedExit;
    }
    game_app::EmbeddedServer server;
    if (!server.Start(rewardServer)) return 1;
    engine::Host host(options);
    if (!host.Init()) return 1;
    if (!rewardCa.empty() && !game_app::EmbeddedServer::TrustCa(rewardCa)) return 1;
    // First, so that its waits hear every line of the start-up.
    engine::Handle<game_app::ScriptedInput> player;
    std::optional<bool> scriptOk;
    if (script.wanted)
        player = engine::Handle<game_app::ScriptedInput>(
            game_app::ScriptedInput::Install(std::move(script.steps), [&](bool ok) {
                scriptOk = ok;
                host.RequestQuit();
            }));
    if (offline) engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    if (args.Has(game_app::kDebugConsole)) game_app::OpenLogAtStart();
    bool loggedIn = false;
    // The ad waits for the login: the watched video is booked to the account.
    if (ad.wanted) engine::Log::Info("scripted ad: waiting for the login before it plays");
    const bool exitWhenPlayable = args.Has(game_app::kExitWhenPlayable);
    bool playable = false;
    std::function<void()> onPlayable;
    if (exitWhenPlayable)
        onPlayable = [&] {
            playable = true;
            host.RequestQuit();
        };
    game_app::StartGame(
        [&](bool ok) {
            loggedIn = ok;
            if (ad.wanted && ok) game_app::ScriptedAd::Install(ad.adType);
            if (ad.wanted && !ok) engine::Log::Error("scripted ad: no login, so the ad is not played");
            if (exitAfterLogin) host.RequestQuit();
        },
        std::move(onPlayable));
    if (args.Has(game_app::kSdkTestPanel)) game_app::OpenTestPanel();
    if (args.Has(game_app::kUiTest))
        Corvane::AutoTestUIDriver::Install(Corvane::AutoTestUIType::Of<engine::Canvas>("Canvas"));
    int code = host.Run();
    if (exitWhenPlayable) code = ReportPlayable(code, playable, mainStart);
    if (script.wanted && !scriptOk && player) player->ReportUnfinished();
    server.Stop();
    if (code == 0 && exitAfterLogin && !loggedIn) code = kLoginFailedExit;
    if (code == 0 && script.wanted && scriptOk != true) code = game_app::ScriptedInput::kFailedExit;
    return code;
}
