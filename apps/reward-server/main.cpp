// The reward server as a program of its own: serves until SIGINT or SIGTERM.
//   reward-server [--db FILE] [--secret FILE] [--config FILE] [--host ADDR] [--port N]
//                 [--cert FILE --key FILE] [--sync-normal]
//                 [--fault-delay-ms N] [--fault-status N] [--fault-non-json] [--fault-drop]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "apps/reward-server/RewardServer.h"
#include "engine/core/Log.h"

namespace {

std::optional<int> Number(const char* text) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 1'000'000) return std::nullopt;
    return static_cast<int>(v);
}

// False after a usage line when an argument is unknown or lacks its value.
bool Parse(int argc, char** argv, reward_server::RewardServerSettings& s) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        auto take = [&]() -> const char* {
            ++i;
            return value;
        };
        auto number = [&](int& out) {
            const auto n = value ? Number(value) : std::nullopt;
            ++i;
            if (n) out = *n;
            return n.has_value();
        };
        bool ok = true;
        if (arg == "--db" && value)
            s.database = take();
        else if (arg == "--secret" && value)
            s.secretFile = take();
        else if (arg == "--config" && value)
            s.configFile = take();
        else if (arg == "--host" && value)
            s.host = take();
        else if (arg == "--cert" && value)
            s.certFile = take();
        else if (arg == "--key" && value)
            s.keyFile = take();
        else if (arg == "--port")
            ok = number(s.port) && s.port <= 65535;
        else if (arg == "--fault-delay-ms")
            ok = number(s.faults.delayMs);
        else if (arg == "--fault-status")
            ok = number(s.faults.status);
        else if (arg == "--sync-normal")
            s.fullSync = false;
        else if (arg == "--fault-non-json")
            s.faults.nonJson = true;
        else if (arg == "--fault-drop")
            s.faults.drop = true;
        else
            ok = false;
        if (!ok) {
            engine::Log::Errorf("reward-server: bad argument {}", arg);
            std::fprintf(stderr,
                         "usage: reward-server [--db FILE] [--secret FILE] [--config FILE] [--host ADDRESS]\n"
                         "                     [--port N]\n"
                         "                     [--cert FILE --key FILE] [--sync-normal]\n"
                         "                     [--fault-delay-ms N] [--fault-status N] [--fault-non-json] "
                         "[--fault-drop]\n");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    reward_server::RewardServerSettings settings;
    if (!Parse(argc, argv, settings)) return 2;
    // Block the stop signals before any thread starts, then wait for them here.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    reward_server::RewardServer server(settings);
    if (!server.Start()) return 1;
    std::printf("%s\n", server.url().c_str());
    std::fflush(stdout);
    const timespec tick{1, 0};
    while (sigtimedwait(&stop, nullptr, &tick) < 0) engine::Log::FlushPending();
    engine::Log::Info("reward-server: stopping");
    server.Stop();
    return 0;
}
