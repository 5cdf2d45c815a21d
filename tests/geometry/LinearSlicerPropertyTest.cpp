// The straight slice on input nobody here drew: seeded random polygons with
// holes and random segments, and the shared real-world polygons.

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
            problems << "(" << x << ", " << y << ") is in " << holders << " pieces, expected " << expected << "; ";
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

TEST_F(LinearSlicerProperty, RealPolygonsCutThroughTheirCentre) {
    const auto dir = test_support::PolygonFixturesDir();
    if (dir.empty()) GTEST_SKIP() << "polygon fixtures not found (set SLICE_POLYGON_FIXTURES)";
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
            for (const auto& hole : *polygon->holes) crossesItself |= geometry_tests::RingCrossesItself(*hole->points);
            Slice2DPtr result = LinearSlicer::Slice(polygon, segment);
            if (result->GetPolygons().empty()) continue;
            ++cut;
            EXPECT_EQ(CheckPieces(*result, area, !crossesItself), "");
        }
    }
    EXPECT_GT(cut, 0);
}
