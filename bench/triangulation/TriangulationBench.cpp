// Constrained Delaunay triangulation of noisy-circle polygons with about a
// tenth of their points in holes: ours, CGAL's (ring edges in one bulk call
// or one call per ring, with the nesting-level marking of the domain) and
// GEOS's, from plain coordinates to triangles. Every contender cycles
// through the same pool of distinct polygons of a size, so no branch
// predictor or cache learns one polygon by heart.

#include <benchmark/benchmark.h>

#include <geos_c.h>
#include "bench/support/BenchRun.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <array>
#include <cmath>
#include <ctime>
#include <list>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

#include "geometry/triangulation/TriangulationContext.h"

namespace {

using Ring = std::vector<std::array<double, 2>>;

struct Shape {
    Ring outline;
    std::vector<Ring> holes;
    std::size_t expectedTriangles = 0;
};

Ring NoisyCircle(double cx, double cy, double radius, int count, double noise, bool clockwise,
                 std::mt19937& rng) {
    std::uniform_real_distribution<double> jitter(-noise, noise);
    Ring ring;
    for (int i = 0; i < count; ++i) {
        const double angle = (clockwise ? -2.0 : 2.0) * std::numbers::pi * i / count;
        const double r = radius * (1.0 + jitter(rng));
        ring.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return ring;
}

// n points: ten-point holes on a grid inside, one per hundred points, and
// the rest on the outline; each seed gives another polygon.
Shape MakeShape(int n, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Shape shape;
    const int holes = std::max(1, n / 100);
    const int grid = static_cast<int>(std::ceil(std::sqrt(holes)));
    const double cell = 1.1 / grid;
    for (int k = 0; k < holes; ++k) {
        const double cx = -0.55 + (k % grid + 0.5) * cell, cy = -0.55 + (k / grid + 0.5) * cell;
        shape.holes.push_back(NoisyCircle(cx, cy, 0.3 * cell, 10, 0.15, true, rng));
    }
    shape.outline = NoisyCircle(0, 0, 1.0, n - 10 * holes, 0.05, false, rng);
    shape.expectedTriangles = static_cast<std::size_t>(n + 2 * holes - 2);
    return shape;
}

// Distinct polygons of n points, about 200,000 points in all and at least
// four, made once per size and shared by every contender.
const std::vector<Shape>& Pool(int n) {
    static std::map<int, std::vector<Shape>> pools;
    auto [it, made] = pools.try_emplace(n);
    if (made) {
        const int count = std::max(4, 200000 / std::max(1, n));
        for (int i = 0; i < count; ++i)
            it->second.push_back(
                MakeShape(n, static_cast<std::uint32_t>(n) * 7919u + static_cast<std::uint32_t>(i)));
    }
    return it->second;
}

// The pool's polygons in turn, from the first.
class Cycle {
public:
    explicit Cycle(const benchmark::State& state) : pool_(Pool(static_cast<int>(state.range(0)))) {}
    const Shape& Next() {
        const Shape& shape = pool_[next_];
        next_ = next_ + 1 == pool_.size() ? 0 : next_ + 1;
        return shape;
    }
    // Every polygon of the pool has this many triangles.
    std::size_t ExpectedTriangles() const { return pool_.front().expectedTriangles; }

private:
    const std::vector<Shape>& pool_;
    std::size_t next_ = 0;
};

void CheckCount(benchmark::State& state, std::size_t triangles, std::size_t expected) {
    if (triangles != expected) state.SkipWithError("unexpected triangle count");
}

// Ours, from points to triangles, with one context kept across calls as
// the mesh builder keeps it.
std::size_t RunOurs(const Shape& shape, geometry::cdt::TriangulationContext& context) {
    using namespace geometry::cdt;
    auto points = [](const Ring& ring) {
        std::vector<Point> result;
        result.reserve(ring.size());
        for (const auto& p : ring) result.emplace_back(p[0], p[1]);
        return result;
    };
    Polygon polygon(points(shape.outline));
    for (const Ring& hole : shape.holes) polygon.AddHole(Polygon(points(hole)));
    context.Prepare(polygon);
    context.Triangulate();
    float sum = 0;
    for (const Triangle& t : polygon.Triangles()) {
        for (const Point& p : t.Points()) sum += p.Xf() + p.Yf();
    }
    benchmark::DoNotOptimize(sum);
    return polygon.Triangles().size();
}

namespace cgal {
struct FaceInfo {
    int nesting = -1;
};
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_2<Kernel>;
using FaceBaseInfo = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceBaseInfo>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;

// Nesting level by flood fill from the infinite face: faces reached across
// an odd number of constraints are inside the outline and outside holes.
void MarkDomains(Cdt& cdt) {
    std::vector<Cdt::Face_handle> level{cdt.infinite_face()}, next;
    for (int nesting = 0; !level.empty(); ++nesting) {
        next.clear();
        std::vector<Cdt::Face_handle> stack;
        for (Cdt::Face_handle start : level) {
            if (start->info().nesting != -1) continue;
            start->info().nesting = nesting;
            stack.push_back(start);
            while (!stack.empty()) {
                Cdt::Face_handle f = stack.back();
                stack.pop_back();
                for (int i = 0; i < 3; ++i) {
                    Cdt::Face_handle n = f->neighbor(i);
                    if (n->info().nesting != -1) continue;
                    if (cdt.is_constrained(Cdt::Edge(f, i))) {
                        next.push_back(n);
                    } else {
                        n->info().nesting = nesting;
                        stack.push_back(n);
                    }
                }
            }
        }
        level.swap(next);
    }
}
}  // namespace cgal

// CGAL, from points to triangles: every ring edge in one bulk call, or
// each ring as a closed polyline of its own (CGAL's faster path).
enum class CgalInsertion { kBulk, kPerRing };

std::size_t RunCgal(const Shape& shape, CgalInsertion insertion) {
    cgal::Cdt cdt;
    if (insertion == CgalInsertion::kBulk) {
        std::vector<cgal::Kernel::Point_2> points;
        std::vector<std::pair<std::size_t, std::size_t>> edges;
        auto addRing = [&](const Ring& ring) {
            const std::size_t first = points.size();
            for (std::size_t i = 0; i < ring.size(); ++i) {
                points.emplace_back(ring[i][0], ring[i][1]);
                edges.emplace_back(first + i, first + (i + 1) % ring.size());
            }
        };
        addRing(shape.outline);
        for (const Ring& hole : shape.holes) addRing(hole);
        cdt.insert_constraints(points.begin(), points.end(), edges.begin(), edges.end());
    } else {
        std::vector<cgal::Kernel::Point_2> points;
        auto addRing = [&](const Ring& ring) {
            points.clear();
            for (const auto& p : ring) points.emplace_back(p[0], p[1]);
            cdt.insert_constraint(points.begin(), points.end(), true);
        };
        addRing(shape.outline);
        for (const Ring& hole : shape.holes) addRing(hole);
    }
    cgal::MarkDomains(cdt);
    float sum = 0;
    std::size_t count = 0;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        if (f->info().nesting % 2 != 1) continue;
        ++count;
        for (int i = 0; i < 3; ++i) {
            sum +=
                static_cast<float>(f->vertex(i)->point().x()) + static_cast<float>(f->vertex(i)->point().y());
        }
    }
    benchmark::DoNotOptimize(sum);
    return count;
}

void BM_GeosCdt(benchmark::State& state) {
    Cycle shapes(state);
    GEOSContextHandle_t geos = GEOS_init_r();
    std::size_t triangles = 0;
    for (auto _ : state) {
        const Shape& shape = shapes.Next();
        auto ring = [&](const Ring& points) {
            GEOSCoordSequence* sequence =
                GEOSCoordSeq_create_r(geos, static_cast<unsigned>(points.size() + 1), 2);
            for (std::size_t i = 0; i <= points.size(); ++i) {
                const auto& p = points[i % points.size()];
                GEOSCoordSeq_setXY_r(geos, sequence, static_cast<unsigned>(i), p[0], p[1]);
            }
            return GEOSGeom_createLinearRing_r(geos, sequence);
        };
        std::vector<GEOSGeometry*> holes;
        for (const Ring& hole : shape.holes) holes.push_back(ring(hole));
        GEOSGeometry* polygon = GEOSGeom_createPolygon_r(geos, ring(shape.outline), holes.data(),
                                                         static_cast<unsigned>(holes.size()));
        GEOSGeometry* result = GEOSConstrainedDelaunayTriangulation_r(geos, polygon);
        if (result == nullptr) {
            state.SkipWithError("GEOS failed");
            GEOSGeom_destroy_r(geos, polygon);
            break;
        }
        const int count = GEOSGetNumGeometries_r(geos, result);
        float sum = 0;
        for (int i = 0; i < count; ++i) {
            const GEOSGeometry* shell = GEOSGetExteriorRing_r(geos, GEOSGetGeometryN_r(geos, result, i));
            const GEOSCoordSequence* corners = GEOSGeom_getCoordSeq_r(geos, shell);
            for (unsigned j = 0; j < 3; ++j) {
                double x = 0, y = 0;
                GEOSCoordSeq_getXY_r(geos, corners, j, &x, &y);
                sum += static_cast<float>(x) + static_cast<float>(y);
            }
        }
        benchmark::DoNotOptimize(sum);
        triangles = static_cast<std::size_t>(count);
        GEOSGeom_destroy_r(geos, result);
        GEOSGeom_destroy_r(geos, polygon);
    }
    GEOS_finish_r(geos);
    CheckCount(state, triangles, shapes.ExpectedTriangles());
}

void BM_Triangulate(benchmark::State& state) {
    Cycle shapes(state);
    geometry::cdt::TriangulationContext context;
    std::size_t triangles = 0;
    for (auto _ : state) triangles = RunOurs(shapes.Next(), context);
    CheckCount(state, triangles, shapes.ExpectedTriangles());
}

// A small piece as cuts make them: one noisy ring, no holes.
void BM_TriangulateSmallRing(benchmark::State& state) {
    std::mt19937 rng(7);
    Shape shape;
    shape.outline = NoisyCircle(0, 0, 1.0, static_cast<int>(state.range(0)), 0.05, false, rng);
    shape.expectedTriangles = shape.outline.size() - 2;
    geometry::cdt::TriangulationContext context;
    std::size_t triangles = 0;
    for (auto _ : state) triangles = RunOurs(shape, context);
    CheckCount(state, triangles, shape.expectedTriangles);
}

void BM_CgalBulk(benchmark::State& state) {
    Cycle shapes(state);
    std::size_t triangles = 0;
    for (auto _ : state) triangles = RunCgal(shapes.Next(), CgalInsertion::kBulk);
    CheckCount(state, triangles, shapes.ExpectedTriangles());
}

void BM_CgalPerRing(benchmark::State& state) {
    Cycle shapes(state);
    std::size_t triangles = 0;
    for (auto _ : state) triangles = RunCgal(shapes.Next(), CgalInsertion::kPerRing);
    CheckCount(state, triangles, shapes.ExpectedTriangles());
}

// Processor time of this thread, which other work on the core does not
// inflate.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Ours and CGAL's per-ring path in turns on each polygon of the pool under
// the same load; `ratio` is our time over CGAL's (below 1: ours is faster).
void BM_OursOverCgalPerRing(benchmark::State& state) {
    Cycle shapes(state);
    geometry::cdt::TriangulationContext context;
    double ours = 0, cgal = 0;
    std::size_t triangles = 0;
    for (auto _ : state) {
        const Shape& shape = shapes.Next();
        const double start = ThreadSeconds();
        triangles = RunOurs(shape, context);
        const double middle = ThreadSeconds();
        if (RunCgal(shape, CgalInsertion::kPerRing) != triangles)
            state.SkipWithError("triangle counts differ");
        cgal += ThreadSeconds() - middle;
        ours += middle - start;
    }
    CheckCount(state, triangles, shapes.ExpectedTriangles());
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ours_us"] = 1e6 * ours / iterations;
    state.counters["cgal_us"] = 1e6 * cgal / iterations;
    state.counters["ratio"] = ours / cgal;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_Triangulate)->Apply(Sizes);
BENCHMARK(BM_TriangulateSmallRing)->Arg(34)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CgalPerRing)->Apply(Sizes);
BENCHMARK(BM_CgalBulk)->Apply(Sizes);
BENCHMARK(BM_GeosCdt)->Apply(Sizes);
BENCHMARK(BM_OursOverCgalPerRing)->Apply(Sizes);

SLICE_BENCHMARK_MAIN();
