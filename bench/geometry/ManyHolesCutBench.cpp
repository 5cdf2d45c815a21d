// A straight cut and a four-point free-hand cut of a large polygon with many
// holes: a noisy outline of 5,700 points and about 1,400 small holes of five
// points each (about 12,900 points in all), generated. Each iteration cuts a
// fresh copy. The goal for both cuts is under 50 ms (Release).

#include <cstdio>
#include <random>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRun.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/complex/ComplexSlicer.h"
#include "geometry/linear/LinearSlicer.h"
#include "tests/support/PolygonFixtures.h"

namespace {

using geometry::Polygon2DPtr;
using geometry::Vector2D;

constexpr double kRadius = 100.0;

// The polygon once; each run copies it, since a cut reorders its input.
const geometry::Polygon2D& ManyHoles() {
    static const geometry::Polygon2DPtr polygon = [] {
        std::mt19937 rng(12900);
        const test_support::Ring outline = test_support::NoisyCircle(5700, kRadius, 0.05, 0, 0, rng);
        std::vector<test_support::Ring> holes;
        // A grid of pentagons 4 units apart, within 85 of the centre.
        for (int i = -22; i < 22; ++i) {
            for (int j = -22; j < 22; ++j) {
                const double x = i * 4.0 + 2.0, y = j * 4.0 + 2.0;
                if (x * x + y * y < 85.0 * 85.0)
                    holes.push_back(test_support::NoisyCircle(5, 1.2, 0.2, x, y, rng));
            }
        }
        Polygon2DPtr made = test_support::MakePolygon(outline, holes);
        made->Normalize();
        std::printf("%zu outline points, %zu holes\n", made->points->size(), made->holes->size());
        return made;
    }();
    return *polygon;
}

Polygon2DPtr Copy(const geometry::Polygon2D& polygon) {
    auto copy = std::make_shared<geometry::Polygon2D>(std::make_shared<geometry::PointList>());
    for (const auto& p : *polygon.points) copy->points->push_back(p->Copy());
    for (const auto& hole : *polygon.holes) copy->AddHole(Copy(*hole));
    return copy;
}

void BM_ManyHolesStraightCut(benchmark::State& state) {
    geometry::Dezera2RStaticFlag::debugWarnings = false;
    const geometry::Pair2D cut(std::make_shared<Vector2D>(-1.5 * kRadius, 0.37),
                               std::make_shared<Vector2D>(1.5 * kRadius, 1.37));
    std::size_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Polygon2DPtr polygon = Copy(ManyHoles());
        state.ResumeTiming();
        pieces = geometry::LinearSlicer::Slice(polygon, cut)->GetPolygons().size();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_ManyHolesStraightCut)->Unit(benchmark::kMillisecond);

void BM_ManyHolesFreehandCut(benchmark::State& state) {
    geometry::Dezera2RStaticFlag::debugWarnings = false;
    const geometry::PointList path = {
        std::make_shared<Vector2D>(-1.5 * kRadius, -30.3), std::make_shared<Vector2D>(-20.1, 10.7),
        std::make_shared<Vector2D>(30.9, -12.3), std::make_shared<Vector2D>(1.5 * kRadius, 40.1)};
    std::size_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Polygon2DPtr polygon = Copy(ManyHoles());
        state.ResumeTiming();
        pieces = geometry::ComplexSlicer::Slice(polygon, path)->GetPolygons().size();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_ManyHolesFreehandCut)->Unit(benchmark::kMillisecond);

}  // namespace

SLICE_BENCHMARK_MAIN();
