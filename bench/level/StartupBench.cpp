// The game's start-up to the first playable frame of level 1, headless with
// the dummy audio driver, the game's own assets and a user data folder of
// the benchmark's:
// - BM_HostStart: in this process, as the game's main runs it: the embedded
//   reward server on loopback, the engine, the composition root
//   (game_app::StartGame), then the frames of the loading screen and the
//   login until level 1 is up, as the headless host runs them. Every
//   iteration starts from a stopped engine and server (stopping them is
//   untimed).
// - BM_ProgramStart: the real game binary run as a process with
//   --exit-when-playable, from the spawn (the dynamic loader included) to
//   that frame, read off the steady clock the game prints; its counters
//   split it at the game's main: "before main" (the spawn and the dynamic
//   loader) and "main" (main to that frame), medians in ms.
// Each prints its median in ms ("median ms"); the counters split the host's
// start: "server", "engine" (its start), "frames" (loading and login up to
// that frame). "draw" is apart: the software rasterizer drawing that
// frame's pixels into the offscreen target (a window leaves it to the GPU;
// headless frames are drawn only when read).

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "apps/game/EmbeddedServer.h"
#include "apps/game/GameStartup.h"
#include "bench/level/LevelBenchScene.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Frames the host runs at most before the start counts as failed.
constexpr long long kFrameLimit = 20000;

double Millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct HostTimes {
    double serverMs = 0.0, engineMs = 0.0, framesMs = 0.0, drawMs = 0.0;
};

// Host start to the first playable frame, added to `times`; negative when
// level 1 did not come up. The frame is then drawn (with `draw`) and the
// host and the server are stopped, untimed when `untimed` is given.
double HostStartOnce(HostTimes& times, bool draw, benchmark::State* untimed = nullptr) {
    const Clock::time_point start = Clock::now();
    game_app::EmbeddedServer server;
    const bool serving = server.Start("");
    const Clock::time_point served = Clock::now();
    engine::HostOptions options;
    options.headless = true;
    options.scene = "Game";
    options.frames = kFrameLimit;
    auto host = std::make_unique<engine::Host>(options);
    // Warnings and errors only: the game's information lines would bury the
    // results (the engine's reset drops the listener).
    engine::Log::SetConsoleOutput(false);
    engine::Log::AddListener([](engine::LogType type, const std::string& text) {
        if (type != engine::LogType::Info) std::fprintf(stderr, "%s\n", text.c_str());
    });
    const bool started = serving && host->Init();
    const Clock::time_point engineUp = Clock::now();
    bool playable = false;
    if (started) {
        game_app::StartGame([](bool) {},
                            [&] {
                                playable = true;
                                host->RequestQuit();
                            });
        if (host->Run() != 0) playable = false;
    }
    const Clock::time_point up = Clock::now();
    if (untimed) untimed->PauseTiming();
    if (engine::RenderDevice* device =
            started && draw ? engine::Runtime::Get().GetSystem<engine::RenderSystem>().device() : nullptr)
        device->Rasterize();
    times.drawMs += Millis(up, Clock::now());
    host.reset();
    server.Stop();
    if (untimed) untimed->ResumeTiming();
    times.serverMs += Millis(start, served);
    times.engineMs += Millis(served, engineUp);
    times.framesMs += Millis(engineUp, up);
    return playable ? Millis(start, up) : -1.0;
}

// A user data folder of this process for the spawned game, removed with it.
class ChildUserData {
public:
    ChildUserData()
        : dir_(std::filesystem::temp_directory_path() / ("slice-bench-game-" + std::to_string(::getpid()) +
                                                         "-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(dir_);
    }
    ~ChildUserData() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ChildUserData(const ChildUserData&) = delete;
    ChildUserData& operator=(const ChildUserData&) = delete;
    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

// Runs the game to its first playable frame; the milliseconds from the
// spawn to that frame, negative (logged) on failure. `inMain` gets the part
// the game counts from its main.
double ProgramStartOnce(const std::string& userData, double& inMain) {
    int out[2];
    if (pipe(out) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                    "SLICE_USER_DATA=" + userData};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("SDL_AUDIODRIVER=") &&
            !entry.starts_with("SLICE_USER_DATA="))
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = SLICE_GAME_BINARY;
    // Frames stepped as fast as they go (a headless run is otherwise paced at
    // real time), as the in-process start-up steps them.
    std::string headless = "--headless", frames = "--frames", many = "1000000",
                exitFlag = "--exit-when-playable";
    char* argv[] = {binary.data(), headless.data(), frames.data(), many.data(), exitFlag.data(), nullptr};

    const Clock::time_point spawned = Clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawnError != 0) {
        close(out[0]);
        engine::Log::Errorf("cannot run {}", binary);
        return -1.0;
    }
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string mark = "game: playable at steady clock ";
    const std::size_t at = output.find(mark);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        const std::size_t tail = output.size() > 2000 ? output.size() - 2000 : 0;
        engine::Log::Errorf("the game did not report its first playable frame (status {}):\n{}", status,
                            output.substr(tail));
        return -1.0;
    }
    char* rest = nullptr;
    const long long ns = std::strtoll(output.c_str() + at + mark.size(), &rest, 10);
    // "<ns> ns, <ms> ms after main began"
    inMain = std::strtod(rest + std::strlen(" ns,"), nullptr);
    return Millis(spawned, Clock::time_point(std::chrono::nanoseconds(ns)));
}

void BM_HostStart(benchmark::State& state) {
    const level_bench::TempUserData userData;
    HostTimes times;
    std::vector<double> runs;
    for (auto _ : state) {
        const double ms = HostStartOnce(times, true, &state);
        if (ms < 0.0) {
            state.SkipWithError("level 1 did not come up");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        runs.push_back(ms);
    }
    if (!runs.empty()) {
        const double n = static_cast<double>(runs.size());
        state.counters["median ms"] = Median(runs);
        state.counters["server"] = times.serverMs / n;
        state.counters["engine"] = times.engineMs / n;
        state.counters["frames"] = times.framesMs / n;
        state.counters["draw"] = times.drawMs / n;
    }
}

void BM_ProgramStart(benchmark::State& state) {
    const ChildUserData userData;
    std::vector<double> runs, beforeMain, inMain;
    for (auto _ : state) {
        double main = 0.0;
        const double ms = ProgramStartOnce(userData.path(), main);
        if (ms < 0.0) {
            state.SkipWithError("the game did not reach its first playable frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        runs.push_back(ms);
        beforeMain.push_back(ms - main);
        inMain.push_back(main);
    }
    if (!runs.empty()) {
        state.counters["median ms"] = Median(runs);
        state.counters["before main"] = Median(beforeMain);
        state.counters["main"] = Median(inMain);
    }
}

// Two host starts under callgrind, without the draw: the first with empty
// caches and a new player, the second as a returning player's.
int CountOnce() {
    const level_bench::TempUserData userData;
    HostTimes times;
    bool playable = true;
    for (const char* dump : {"first start-up", "second start-up"})
        level_bench::Counted(dump, [&] { playable = HostStartOnce(times, false) >= 0.0 && playable; });
    return playable ? 0 : 1;
}

}  // namespace

BENCHMARK(BM_HostStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramStart)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return level_bench::BenchMain(argc, argv, CountOnce);
}
