// From engine start to the first playable frame of level 1, headless: the
// engine started as the game starts it (offscreen target at the game's window
// size), the scene's camera, controller and knife made, level 1 loaded and
// placed by the level manager, and one frame run (start calls, one physics
// step, the render with its pixels drawn). Every iteration starts from a
// stopped engine with empty caches; stopping it is untimed. The counters
// split the time (ms): "engine" to the started engine, "level" to the placed
// level, "frame" the first frame.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/level/LevelBenchScene.h"
#include "engine/host/Host.h"
#include "slicing/object/Dezera2R.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct StartTimes {
    double engineMs = 0.0, levelMs = 0.0, frameMs = 0.0;
};

// Engine start to the first drawn frame of level 1, added to `times`;
// returns the milliseconds, negative when the level did not start. The
// engine is left running in `host`.
double StartOnce(StartTimes& times, std::unique_ptr<engine::Host>& host) {
    const Clock::time_point start = Clock::now();
    host = level_bench::StartEngine();
    const Clock::time_point started = Clock::now();
    const level_bench::GameScene scene = host ? level_bench::StartGameScene() : level_bench::GameScene{};
    const Clock::time_point placed = Clock::now();
    if (scene.level) level_bench::Frame(true);
    const Clock::time_point drawn = Clock::now();
    times.engineMs += Millis(start, started);
    times.levelMs += Millis(started, placed);
    times.frameMs += Millis(placed, drawn);
    return scene.level && slicing::Dezera2R::GetListCount() > 0 ? Millis(start, drawn) : -1.0;
}

void BM_Startup(benchmark::State& state) {
    const level_bench::TempUserData userData;
    StartTimes times;
    for (auto _ : state) {
        std::unique_ptr<engine::Host> host;
        const double ms = StartOnce(times, host);
        state.SetIterationTime(ms / 1000.0);
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
        if (ms < 0.0) {
            state.SkipWithError("level 1 did not start");
            break;
        }
    }
    if (state.iterations() > 0) {
        const double n = static_cast<double>(state.iterations());
        state.counters["engine"] = times.engineMs / n;
        state.counters["level"] = times.levelMs / n;
        state.counters["frame"] = times.frameMs / n;
    }
}

int CountOnce() {
    const level_bench::TempUserData userData;
    StartTimes times;
    bool playable = true;
    for (const char* dump : {"first start-up", "second start-up"}) {
        std::unique_ptr<engine::Host> host;
        level_bench::Counted(dump, [&] { playable = StartOnce(times, host) >= 0.0 && playable; });
    }
    return playable ? 0 : 1;
}

}  // namespace

BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return level_bench::BenchMain(argc, argv, CountOnce);
}
