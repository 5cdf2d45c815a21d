// One headless frame of the sandbox (the game's first scene at the game's
// window size), as `game --headless` steps it. BM_DrawnFrame reads every
// frame back, as a screenshot or a test's pixel check does; BM_Frame reads
// none, as most headless frames are. Its "drawn/frame" counter is how many
// times faster a frame is when nobody asks for its pixels.

#include <chrono>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRun.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/host/PointerRouter.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerScene = 600;  // ten seconds, then a fresh sandbox

std::shared_ptr<engine::RenderDevice> device;

void LoadSandbox() {
    engine::Runtime::Reset();
    engine::Resources::RegisterBuiltInLoaders();
    if (!device) device = engine::RenderDevice::CreateHeadless(540, 960);
    engine::Screen::SetSize(540, 960);
    engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(device);
    engine::PointerRouter::Install();
    if (!engine::Runtime::Get().scenes().LoadScene("Main")) engine::Log::Error("cannot load the sandbox");
    engine::Runtime::Get().Step(kFrame);
}

// Steps the sandbox frame after frame, reading each one back or none;
// returns the seconds per frame, fresh sandboxes left out.
double StepFrames(benchmark::State& state, bool readBack) {
    engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
    LoadSandbox();
    int frame = 0;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        if (++frame == kFramesPerScene) {
            state.PauseTiming();
            LoadSandbox();
            frame = 0;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        engine::Runtime::Get().Step(kFrame);
        if (readBack) benchmark::DoNotOptimize(device->ReadPixels());
        spent += std::chrono::steady_clock::now() - start;
    }
    engine::Runtime::Reset();
    device.reset();
    engine::Paths::SetAssetsRoot({});
    return std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
}

double drawnSeconds = 0.0;  // per frame, from the last BM_DrawnFrame

void BM_DrawnFrame(benchmark::State& state) {
    drawnSeconds = StepFrames(state, true);
}

void BM_Frame(benchmark::State& state) {
    const double seconds = StepFrames(state, false);
    if (drawnSeconds > 0.0) state.counters["drawn/frame"] = drawnSeconds / seconds;
}

}  // namespace

// The drawn frame first: the other's counter compares against it.
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

SLICE_BENCHMARK_MAIN();
