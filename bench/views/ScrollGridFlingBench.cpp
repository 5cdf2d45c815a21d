// One headless frame of a recycling scroll grid of 2000 entries (1000 rows
// of two) while a fling carries it from one end of the list to the other,
// back and forth. Each fill writes the entry into the cell's name, as a
// list's owner writes its text. BM_ScrollGridFlingFrame steps the frame
// with no render device; BM_ScrollGridFlingDrawnFrame also draws it on a
// headless one. "ms/frame" is the mean time of a frame, "fills/frame" how
// many cells were filled again per frame.

#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRun.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/ScrollGridScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Enough to glide past the last of 1000 rows of 200 units.
constexpr float kFlingSpeed = 450000.0f;

void FlingFrames(benchmark::State& state, bool drawn) {
    engine::Runtime::Reset();
    if (drawn)
        engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(
            engine::RenderDevice::CreateHeadless(static_cast<int>(test_support::kScrollGridScreen.x),
                                                 static_cast<int>(test_support::kScrollGridScreen.y)));
    auto* grid = test_support::MakeScrollGrid();
    long long fills = 0;
    grid->AddCellListener([&fills](Torvik::Bramble::RvSDK::RvScrollGridCell& cell) {
        cell.gameObject()->SetName(std::to_string(cell.index()));
        ++fills;
    });
    grid->SetCellCount(2000);
    engine::Runtime::Get().Step(kFrame);
    fills = 0;
    engine::ScrollRect* scroll = grid->scrollRect();
    float direction = 1.0f;  // up: towards the list's end
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        if (scroll->velocity() == engine::Vector2(0.0f)) {
            scroll->SetVelocity({0.0f, direction * kFlingSpeed});
            direction = -direction;
        }
        const auto start = std::chrono::steady_clock::now();
        engine::Runtime::Get().Step(kFrame);
        spent += std::chrono::steady_clock::now() - start;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ms/frame"] = std::chrono::duration<double, std::milli>(spent).count() / frames;
    state.counters["fills/frame"] = static_cast<double>(fills) / frames;
    engine::Runtime::Reset();
}

void BM_ScrollGridFlingFrame(benchmark::State& state) {
    FlingFrames(state, false);
}

void BM_ScrollGridFlingDrawnFrame(benchmark::State& state) {
    FlingFrames(state, true);
}

}  // namespace

BENCHMARK(BM_ScrollGridFlingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollGridFlingDrawnFrame)->Unit(benchmark::kMicrosecond);
SLICE_BENCHMARK_MAIN();
