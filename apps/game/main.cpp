// The game: starts the engine on the first scene.

#include <cstdio>
#include <vector>

#include "apps/game/ScriptedAd.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"

int main(int argc, char** argv) {
    engine::HostOptions defaults;
    defaults.title = "Slice";
    defaults.scene = "Main";
    std::vector<char*> args(argv, argv + argc);
    const game_app::ScriptedAd::Request ad = game_app::ScriptedAd::TakeArgs(args);
    engine::HostOptions options = engine::ParseHostArgs(static_cast<int>(args.size()), args.data(), defaults);
    if (!ad.error.empty()) {
        options.ok = false;
        options.error = ad.error;
    }
    if (!options.ok) {
        std::fprintf(stderr,
                     "game: %s\nusage: game [--headless] [--frames N] [--screenshot FILE] [--size WxH] "
                     "[--scene NAME] [--play-ad rewardVideo|interstitial]\n",
                     options.error.c_str());
        return 2;
    }
    engine::Host host(options);
    if (!host.Init()) return 1;
    if (ad.wanted) game_app::ScriptedAd::Install(ad.adType);
    return host.Run();
}
