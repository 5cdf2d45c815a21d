// LinearSlicer.Slice on noisy circles of 16 to 4,096 vertices, with and
// without a hole, beside Clipper 1 cutting the same polygon with the two
// half-plane boxes on either side of the cut, and one area pass.
// Arguments: /vertices/hole (hole 1: a noisy circle of a quarter as many
// vertices around the centre, which the cut runs through). The straight
// slice reports its time as a multiple of the area pass (counter xArea).

#include <algorithm>
#include <chrono>
#include <random>

#include <time.h>

#include <benchmark/benchmark.h>

#include <polyclipping/clipper.hpp>
#include "bench/support/BenchRun.h"

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/linear/LinearSlicer.h"
#include "tests/support/PolygonFixtures.h"

namespace {

using geometry::Polygon2DPtr;

constexpr double kRadius = 100.0;
constexpr double kCutY = 0.37;  // off the centre, clear of any vertex

Polygon2DPtr NoisyPolygon(int vertices, bool hole) {
    std::mt19937 rng(static_cast<unsigned>(vertices) * 2 + (hole ? 1 : 0));
    const test_support::Ring outline = test_support::NoisyCircle(vertices, kRadius, 0.2, 0.0, 0.0, rng);
    std::vector<test_support::Ring> holes;
    if (hole)
        holes.push_back(test_support::NoisyCircle(std::max(8, vertices / 4), kRadius * 0.4, 0.2, 0, 0, rng));
    Polygon2DPtr polygon = test_support::MakePolygon(outline, holes);
    polygon->Normalize();
    return polygon;
}

geometry::Pair2D Cut() {
    return geometry::Pair2D(std::make_shared<geometry::Vector2D>(-1.5 * kRadius, kCutY),
                            std::make_shared<geometry::Vector2D>(1.5 * kRadius, kCutY));
}

// The thread's processor time, so that other load on the machine counts
// for neither side.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
    }
};

// Seconds per call of `run`, over at least `minimum` seconds.
template <class Run>
double SecondsPerCall(Run&& run, double minimum) {
    size_t calls = 0;
    const Clock::time_point start = Clock::now();
    std::chrono::duration<double> spent{};
    do {
        for (int i = 0; i < 64; ++i) run();
        calls += 64;
        spent = Clock::now() - start;
    } while (spent.count() < minimum);
    return spent.count() / static_cast<double>(calls);
}

// The counter `xArea` is the cut's time over one area pass of the same
// polygon, both timed in this run.
void BM_LinearSlice(benchmark::State& state) {
    geometry::Dezera2RStaticFlag::debugWarnings = false;
    Polygon2DPtr polygon = NoisyPolygon(static_cast<int>(state.range(0)), state.range(1) != 0);
    const geometry::Pair2D cut = Cut();
    size_t pieces = 0;
    size_t calls = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        geometry::Slice2DPtr result = geometry::LinearSlicer::Slice(polygon, cut);
        pieces = result->GetPolygons().size();
        benchmark::DoNotOptimize(result);
        ++calls;
    }
    const std::chrono::duration<double> spent = Clock::now() - start;
    if (pieces != 2) state.SkipWithError("the cut did not give two pieces");
    const double area = SecondsPerCall(
        [&] {
            double a = polygon->GetArea();
            benchmark::DoNotOptimize(a);
        },
        0.05);
    state.counters["xArea"] = spent.count() / static_cast<double>(std::max<size_t>(calls, 1)) / area;
}

constexpr double kClipperScale = 1e6;

ClipperLib::Path ToPath(const geometry::PointList& ring) {
    ClipperLib::Path path;
    path.reserve(ring.size());
    for (const auto& p : ring)
        path.emplace_back(static_cast<ClipperLib::cInt>(p->x * kClipperScale),
                          static_cast<ClipperLib::cInt>(p->y * kClipperScale));
    return path;
}

ClipperLib::Path Box(double x0, double y0, double x1, double y1) {
    const auto c = [](double v) { return static_cast<ClipperLib::cInt>(v * kClipperScale); };
    return {{c(x0), c(y0)}, {c(x1), c(y0)}, {c(x1), c(y1)}, {c(x0), c(y1)}};
}

// The polygon is handed over in Clipper's own integer paths, converted once.
void BM_ClipperHalfPlanes(benchmark::State& state) {
    Polygon2DPtr polygon = NoisyPolygon(static_cast<int>(state.range(0)), state.range(1) != 0);
    ClipperLib::Paths subject{ToPath(*polygon->points)};
    for (const auto& hole : *polygon->holes) subject.push_back(ToPath(*hole->points));
    const double far = 2.0 * kRadius;
    const ClipperLib::Path above = Box(-far, kCutY, far, far);
    const ClipperLib::Path below = Box(-far, -far, far, kCutY);
    ClipperLib::Clipper clipper;
    ClipperLib::Paths upper, lower;
    for (auto _ : state) {
        for (const auto* box : {&above, &below}) {
            ClipperLib::Paths& out = box == &above ? upper : lower;
            clipper.Clear();
            clipper.AddPaths(subject, ClipperLib::ptSubject, true);
            clipper.AddPath(*box, ClipperLib::ptClip, true);
            clipper.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        }
        benchmark::DoNotOptimize(upper);
        benchmark::DoNotOptimize(lower);
    }
    if (upper.empty() || lower.empty()) state.SkipWithError("the cut did not give two pieces");
}

void BM_PolygonArea(benchmark::State& state) {
    Polygon2DPtr polygon = NoisyPolygon(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        double area = polygon->GetArea();
        benchmark::DoNotOptimize(area);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int hole : {0, 1})
        for (int n = 16; n <= 4096; n *= 4) b->Args({n, hole});
}

}  // namespace

BENCHMARK(BM_LinearSlice)->Apply(Sizes);
BENCHMARK(BM_ClipperHalfPlanes)->Apply(Sizes);
BENCHMARK(BM_PolygonArea)->Apply(Sizes);

SLICE_BENCHMARK_MAIN();
