// The straight slice on input nobody here drew: seeded random polygons with
// holes and random segments, and the shared real-world polygons.

#include <cmath>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "SliceChecks.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/LinearSlicer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using geometry_tests::CheckPieces;
using geometry_tests::InMaterial;

namespace {

class LinearSlicerProperty : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Refusals are expected by the thousand here.
        Dezera2RStaticFlag::debugWarnings = false;
    }
    void TearDown() override {
        Dezera2RStaticFlag::debugWarnings = true;
        EngineTest::TearDown();
    }
};

Pair2D Segment(double ax, double ay, double bx, double by) {
    return Pair2D(std::make_shared<Vector2D>(ax, ay), std::make_shared<Vector2D>(bx, by));
}

// Samples points over the input's bounds: each lies in at most one piece,
// and in one exactly when it lies in the input's material.
std::string CheckMaterial(const Polygon2D& input, Slice2D& result, std::mt19937& rng, int samples) {
    const engine::Rect bounds = input.GetBounds();
    std::uniform_real_distribution<double> ux(bounds.xMin(), bounds.xMax());
    std::uniform_real_distribution<double> uy(bounds.yMin(), bounds.yMax());
    std::ostringstream problems;
    for (int i = 0; i < samples; ++i) {
        const double x = ux(rng), y = uy(rng);
        int holders = 0;
        for (const auto& piece : result.GetPolygons()) holders += InMaterial(*piece, x, y) ? 1 : 0;
        const int expected = InMaterial(input, x, y) ? 1 : 0;
        if (holders != expected) {
            problems << "(" << x << ", " << y << ") is in " << holders << " pieces, expected " << expected
                     << "; ";
            break;
        }
    }
    return problems.str();
}

}  // namespace

TEST_F(LinearSlicerProperty, RandomPolygonsKeepTheirMaterial) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int cut = 0;
    for (int round = 0; round < 1500; ++round) {
        Polygon2DPtr polygon = test_support::RandomPolygonWithHoles(rng, 10.0, 4);
        // A copy for the checks: slicing shares and reorders the input.
        const Polygon2D before(*polygon);
        const double area = polygon->GetArea();
        const auto coordinate = [&] { return (unit(rng) * 2.6 - 1.3) * 10.0; };
        const Pair2D segment = Segment(coordinate(), coordinate(), coordinate(), coordinate());
        Slice2DPtr result = LinearSlicer::Slice(polygon, segment);
        if (result->GetPolygons().empty()) continue;
        ++cut;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(CheckPieces(*result, area), "");
        ASSERT_EQ(CheckMaterial(before, *result, rng, 200), "");
    }
    // Most random segments reach the shape.
    EXPECT_GT(cut, 500);
}

namespace {

PointListPtr Snapped(const PointList& ring, double grid) {
    auto snapped = std::make_shared<PointList>();
    for (const auto& p : ring)
        snapped->push_back(
            std::make_shared<Vector2D>(std::round(p->x / grid) * grid, std::round(p->y / grid) * grid));
    return snapped;
}

// Whether any edge of one ring meets an edge of the other (touching counts).
bool RingsMeet(const PointList& a, const PointList& b) {
    const auto side = [](const Vector2D& u, const Vector2D& v, const Vector2D& w) {
        const double t = (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        return (t > 0) - (t < 0);
    };
    for (size_t i = 0; i < a.size(); ++i) {
        const Vector2D& p1 = *a[(i + a.size() - 1) % a.size()];
        const Vector2D& p2 = *a[i];
        for (size_t j = 0; j < b.size(); ++j) {
            const Vector2D& q1 = *b[(j + b.size() - 1) % b.size()];
            const Vector2D& q2 = *b[j];
            const int o1 = side(p1, p2, q1), o2 = side(p1, p2, q2);
            if (o1 * o2 <= 0 && side(q1, q2, p1) * side(q1, q2, p2) <= 0 && !(o1 == 0 && o2 == 0))
                return true;
        }
    }
    return false;
}

}  // namespace

// Snapped to a grid, with segments between grid points: cuts run through
// vertices and along edges, holes are often self-touching rings.
TEST_F(LinearSlicerProperty, SnappedPolygonsKeepTheirMaterial) {
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> gridPoint(-13, 13);
    int cut = 0;
    for (int round = 0; round < 3000; ++round) {
        Polygon2DPtr drawn = test_support::RandomPolygonWithHoles(rng, 10.0, 3);
        PointListPtr outline = Snapped(*drawn->points, 1.0);
        if (geometry_tests::RingCrossesItself(*outline)) continue;
        auto polygon = std::make_shared<Polygon2D>(outline);
        bool valid = true;
        for (const auto& hole : *drawn->holes) {
            PointListPtr ring = Snapped(*hole->points, 0.5);
            valid = !geometry_tests::RingCrossesItself(*ring) && !RingsMeet(*ring, *outline);
            for (const auto& other : *polygon->holes) valid = valid && !RingsMeet(*ring, *other->points);
            if (!valid) break;
            polygon->AddHole(std::make_shared<Polygon2D>(ring));
        }
        if (!valid) continue;
        const Polygon2D before(*polygon);
        const double area = geometry_tests::MaterialArea(*polygon);
        const Pair2D segment = Segment(gridPoint(rng), gridPoint(rng), gridPoint(rng), gridPoint(rng));
        Slice2DPtr result = LinearSlicer::Slice(polygon, segment);
        if (result->GetPolygons().empty()) continue;
        ++cut;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(CheckPieces(*result, area), "");
        ASSERT_EQ(CheckMaterial(before, *result, rng, 100), "");
    }
    EXPECT_GT(cut, 500);
}

TEST_F(LinearSlicerProperty, RealPolygonsCutThroughTheirCentre) {
    const auto dir = test_support::PolygonFixturesDir();
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << "polygon fixtures missing at " << dir;
    int cut = 0;
    for (const auto& file : test_support::ListPolygonFixtures(dir)) {
        for (const bool horizontal : {true, false}) {
            SCOPED_TRACE(file.filename().string() + (horizontal ? " horizontal" : " vertical"));
            std::string error;
            Polygon2DPtr polygon = test_support::LoadPolygonFixture(file, error);
            ASSERT_TRUE(polygon) << error;
            const double area = geometry_tests::MaterialArea(*polygon);
            const engine::Rect b = polygon->GetBounds();
            const engine::Vector2 c = b.center();
            const double mx = b.width * 0.1 + 1.0, my = b.height * 0.1 + 1.0;
            const Pair2D segment = horizontal ? Segment(b.xMin() - mx, c.y, b.xMax() + mx, c.y)
                                              : Segment(c.x, b.yMin() - my, c.x, b.yMax() + my);
            // A self-crossing ring has loops wound the other way; cut off,
            // they come out counter-clockwise, and only signed areas add up.
            bool crossesItself = geometry_tests::RingCrossesItself(*polygon->points);
            for (const auto& hole : *polygon->holes)
                crossesItself |= geometry_tests::RingCrossesItself(*hole->points);
            Slice2DPtr result = LinearSlicer::Slice(polygon, segment);
            if (result->GetPolygons().empty()) continue;
            ++cut;
            EXPECT_EQ(CheckPieces(*result, area, !crossesItself), "");
        }
    }
    EXPECT_GT(cut, 0);
}
