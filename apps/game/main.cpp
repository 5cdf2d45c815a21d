// The game: starts the engine on the first scene.

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/host/Host.h"

int main(int argc, char** argv) {
    engine::HostOptions defaults;
    defaults.title = "Slice";
    defaults.scene = "Main";
    engine::HostOptions options = engine::ParseHostArgs(argc, argv, defaults);
    if (!options.ok) {
        std::fprintf(stderr,
                     "game: %s\nusage: game [--headless] [--frames N] [--screenshot FILE] [--size WxH] "
                     "[--scene NAME]\n",
                     options.error.c_str());
        return 2;
    }
    engine::Host host(options);
    if (!host.Init()) return 1;
    return host.Run();
}
