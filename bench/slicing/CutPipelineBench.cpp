// One straight cut through five sliceable sprite objects (64-vertex polygon
// colliders, dynamic bodies), made inside a frame as the game makes it:
// BM_CutPipeline makes the piece objects, BM_CutAlgorithmOnly stops at the
// piece polygons. Only LinearSliceAll is timed; every iteration cuts a fresh
// scene, built and started in a frame of its own. After both ran, the
// pipeline's time over the algorithm's is printed (the goal: at most 5).
// The counter `allocs` is the heap allocations (operator new) of one cut; it
// is not counted in a sanitizer build, whose allocator replaces ours.
//
// `--count-once` runs no benchmark: it cuts one fresh scene of each kind with
// callgrind's instrumentation on around the call alone, one dump each, and
// prints each cut's allocations:
//   valgrind --tool=callgrind --instr-atstart=no bench_cut_pipeline --count-once

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include "bench/support/BenchRun.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/object/Dezera2R.h"

namespace {

// Heap allocations through operator new since the start.
std::atomic<std::size_t> allocations{0};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;

// Counting replacements of the global allocation functions (the array and
// nothrow forms call these).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

using geometry::Slice2DPtr;

constexpr int kObjects = 5;
constexpr int kVertices = 64;
constexpr double kRadius = 1.5;
constexpr float kSpacing = 4.0f;
constexpr double kCutY = 0.1;  // off the centres, clear of the vertices
constexpr float kFrame = 0.02f;

// Runs its action in the next frame's Update.
class FrameAction : public engine::Component {
    ENGINE_COMPONENT(FrameAction)
public:
    std::function<void()> action;
    void Update() override {
        if (auto a = std::move(action)) a();
        action = nullptr;
    }
};

void InFrame(std::function<void()> action) {
    auto* host = engine::GameObject::Create("FrameAction")->AddComponent<FrameAction>();
    host->action = std::move(action);
    engine::Runtime::Get().Step(kFrame);
    engine::GameObject::Destroy(host->gameObject());
}

geometry::Polygon2DPtr NoisyCircle(std::mt19937& rng) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto points = std::make_shared<geometry::PointList>();
    const double step = 2.0 * M_PI / kVertices;
    for (int i = 0; i < kVertices; ++i) {
        const double angle = step * (i + 0.8 * unit(rng) - 0.4);
        const double r = kRadius * (1.0 - 0.2 * unit(rng));
        points->push_back(geometry::MakePoint(std::cos(angle) * r, std::sin(angle) * r));
    }
    return std::make_shared<geometry::Polygon2D>(points);
}

// A fresh engine with five started sliceable objects in a row on the x axis.
void BuildScene() {
    engine::Runtime::Reset();
    slicing::Dezera2RSettings::GetProfile();  // loaded once per run in the game
    std::mt19937 rng(64);
    const auto sprite = engine::Sprite::Create(engine::Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f},
                                               static_cast<float>(1.0 / (2.0 * kRadius)));
    const auto material = std::make_shared<engine::Material>();
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* g = engine::GameObject::Create("Fruit " + std::to_string(i));
        g->transform()->SetPosition({(i - (kObjects - 1) / 2.0f) * kSpacing, 0.0f, 0.0f});
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->SetSharedMaterial(material);
        NoisyCircle(rng)->CreatePolygonCollider(*g);
        g->AddComponent<engine::Rigidbody2D>();
        g->AddComponent<slicing::Dezera2R>();
    }
    engine::Runtime::Get().Step(kFrame);  // Start
}

geometry::Pair2D CutLine() {
    const double reach = kObjects * kSpacing;
    return geometry::Pair2D(geometry::MakePoint(-reach, kCutY), geometry::MakePoint(reach, kCutY));
}

// What a cut gave: results, piece polygons and piece objects, and the
// allocations the call made.
struct CutOutcome {
    size_t results = 0, polygons = 0, objects = 0;
    size_t allocations = 0;
};

CutOutcome Count(std::vector<Slice2DPtr>& results) {
    CutOutcome out;
    out.results = results.size();
    for (auto& r : results) {
        out.polygons += r->GetPolygons().size();
        if (r->pieceObjects) out.objects += r->pieceObjects->size();
    }
    return out;
}

// Empty when every object was cut in two (with piece objects when `perform`).
std::string Check(const CutOutcome& c, bool perform) {
    const size_t wanted = 2 * kObjects;
    if (c.results == kObjects && c.polygons == wanted && c.objects == (perform ? wanted : 0)) return {};
    return "the cut gave " + std::to_string(c.results) + " results, " + std::to_string(c.polygons) +
           " piece polygons and " + std::to_string(c.objects) + " piece objects, not " +
           std::to_string(kObjects) + " objects cut in two";
}

// One cut of a fresh scene in a frame; `around` wraps the call alone.
CutOutcome CutFreshScene(bool perform, const std::function<void(const std::function<void()>&)>& around) {
    BuildScene();
    CutOutcome outcome;
    InFrame([&] {
        std::vector<Slice2DPtr> results;
        const geometry::Pair2D line = CutLine();
        size_t made = 0;
        around([&] {
            const size_t before = allocations.load(std::memory_order_relaxed);
            results = slicing::Dezera2R::LinearSliceAll(line, nullptr, perform);
            made = allocations.load(std::memory_order_relaxed) - before;
        });
        outcome = Count(results);
        outcome.allocations = made;
    });
    return outcome;
}

void RunCuts(benchmark::State& state, bool perform) {
    size_t made = 0;
    for (auto _ : state) {
        double seconds = 0;
        const CutOutcome outcome = CutFreshScene(perform, [&](const std::function<void()>& cut) {
            const auto start = std::chrono::steady_clock::now();
            cut();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
        state.SetIterationTime(seconds);
        made += outcome.allocations;
        if (const std::string fault = Check(outcome, perform); !fault.empty()) {
            engine::Log::Error(fault);
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    if (kCountsAllocations)
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    engine::Runtime::Reset();
}

void BM_CutPipeline(benchmark::State& state) {
    RunCuts(state, true);
}
void BM_CutAlgorithmOnly(benchmark::State& state) {
    RunCuts(state, false);
}

// A first cut (cold), then one of each on a warm process; one dump each.
int CountOnce() {
    if (!RUNNING_ON_VALGRIND)
        engine::Log::Warning("--count-once outside valgrind: the cuts run, nothing is counted");
    const auto counted = [](const char* dump) {
        return [dump](const std::function<void()>& cut) {
            CALLGRIND_ZERO_STATS;
            CALLGRIND_START_INSTRUMENTATION;
            cut();
            CALLGRIND_STOP_INSTRUMENTATION;
            CALLGRIND_DUMP_STATS_AT(dump);
        };
    };
    const auto plain = [](const std::function<void()>& cut) { cut(); };
    struct Run {
        const char* dump;
        bool perform;
        bool count;
    };
    const Run runs[] = {{"pipeline cold", true, true},
                        {"warm-up", false, false},
                        {"algorithm only", false, true},
                        {"warm-up", true, false},
                        {"pipeline", true, true}};
    int faults = 0;
    for (const Run& run : runs) {
        const CutOutcome outcome =
            run.count ? CutFreshScene(run.perform, counted(run.dump)) : CutFreshScene(run.perform, plain);
        if (const std::string fault = Check(outcome, run.perform); !fault.empty()) {
            engine::Log::Errorf("{}: {}", run.dump, fault);
            ++faults;
        }
        if (run.count && kCountsAllocations)
            std::printf("%s: %zu allocations\n", run.dump, outcome.allocations);
    }
    engine::Runtime::Reset();
    return faults == 0 ? 0 : 1;
}

// The console report, then the pipeline's time over the algorithm's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.benchmark_name();
            if (name.rfind("BM_CutPipeline", 0) == 0) pipeline_ = run.GetAdjustedRealTime();
            if (name.rfind("BM_CutAlgorithmOnly", 0) == 0) algorithm_ = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (pipeline_ > 0 && algorithm_ > 0)
            GetOutputStream() << "BM_CutPipeline / BM_CutAlgorithmOnly = " << pipeline_ / algorithm_ << '\n';
    }

private:
    double pipeline_ = 0, algorithm_ = 0;
};

}  // namespace

BENCHMARK(BM_CutPipeline)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CutAlgorithmOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--count-once") == 0) return CountOnce();
    RatioReporter reporter;
    return bench::RunBenchmarks(argc, argv, &reporter);
}
