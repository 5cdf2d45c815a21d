// From engine start to the first playable frame of level 1, headless: the
// engine started as the game starts it (offscreen target at the game's
// window size), the scene's camera, controller and knife made, level 1
// loaded and placed by the level manager, and one frame run (start calls,
// one physics step, the render, read back so that its pixels are drawn). Every iteration starts from a
// stopped engine with empty caches; stopping it is untimed. The counters split the time (ms): "engine" to the
// started engine, "level" to the placed level, "frame" the first frame.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/level/LevelBenchScene.h"
#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "slicing/object/Dezera2R.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_Startup(benchmark::State& state) {
    const level_bench::TempUserData userData;
    double engineMs = 0.0, levelMs = 0.0, frameMs = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::unique_ptr<engine::Host> host = level_bench::StartEngine();
        const Clock::time_point started = Clock::now();
        const level_bench::GameScene scene = host ? level_bench::StartGameScene() : level_bench::GameScene{};
        const Clock::time_point placed = Clock::now();
        if (scene.level) {
            engine::Runtime::Get().Step(level_bench::kFrame);
            benchmark::DoNotOptimize(
                engine::Runtime::Get().GetSystem<engine::RenderSystem>().device()->ReadPixels());
        }
        const Clock::time_point drawn = Clock::now();
        state.SetIterationTime(Millis(start, drawn) / 1000.0);
        engineMs += Millis(start, started);
        levelMs += Millis(started, placed);
        frameMs += Millis(placed, drawn);
        state.PauseTiming();
        const bool playable = scene.level && slicing::Dezera2R::GetListCount() > 0;
        host.reset();
        state.ResumeTiming();
        if (!playable) {
            state.SkipWithError("level 1 did not start");
            break;
        }
    }
    if (state.iterations() > 0) {
        const double n = static_cast<double>(state.iterations());
        state.counters["engine"] = engineMs / n;
        state.counters["level"] = levelMs / n;
        state.counters["frame"] = frameMs / n;
    }
}

}  // namespace

BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
