// A cut of a simple polygon gives simple pieces: no piece whose outline
// crosses itself.

#include <random>

#include <gtest/gtest.h>

#include "PieceChecks.h"
#include "SliceChecks.h"
#include "geometry/ComplexSlicer.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/LinearSlicer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;

namespace {

class SimplePiecesTest : public test_support::EngineTest {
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

}  // namespace

TEST_F(SimplePiecesTest, CutsOfSimplePolygonsGiveSimplePieces) {
    struct Case {
        const char* name;
        test_support::Ring ring;
        test_support::Ring cut;
    };
    const std::vector<Case> cases = {
        {"tip joined to the main part",
         {{-0.38109018294257213, 0.021098095900673464},
          {-0.307508628829543, -0.8677656922994001},
          {0.3551591933159808, 0.021471427117358166},
          {-0.2676322090964851, 0.8997452322490107},
          {-0.5930388121143779, -0.20365969961747066},
          {-0.4487723027583288, -0.4322171426514505}},
         {{-1.470588687750316, -0.6490323532763916}, {1.3192170386352235, 0.9184446031814867}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(geometry_tests::RingCrossesItself(*test_support::MakePoints(c.ring)));
        for (const bool straight : {true, false}) {
            SCOPED_TRACE(straight ? "straight" : "free-hand");
            Polygon2DPtr polygon = test_support::MakePolygon(c.ring);
            const double area = geometry_tests::MaterialArea(*polygon);
            PointListPtr path = test_support::MakePoints(c.cut);
            Slice2DPtr result = straight ? LinearSlicer::Slice(polygon, Pair2D(path->front(), path->back()))
                                         : ComplexSlicer::Slice(polygon, *path);
            ASSERT_FALSE(result->GetPolygons().empty());
            // Free-hand pieces run through points moved off the crossings,
            // so only the straight cut keeps the area exactly.
            if (straight) {
                EXPECT_EQ(geometry_tests::CheckPieces(*result, area), "");
            }
            EXPECT_EQ(geometry_tests::CheckShapes(result->GetPolygons()), "");
        }
    }
}

// Seeded random simple polygons with holes, cut straight and free-hand:
// every piece is simple. Each case prints its seed.
TEST_F(SimplePiecesTest, RandomCutsGiveSimplePieces) {
    constexpr std::uint32_t kBase = 33000;
    int cut = 0;
    for (std::uint32_t seed = kBase; seed < kBase + 3000; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> coordinate(-1.3, 1.3);
        Polygon2DPtr polygon = test_support::RandomPolygonWithHoles(rng, 1.0, 3);
        if (geometry_tests::RingCrossesItself(*polygon->points)) continue;
        const bool straight = seed % 2 == 0;
        PointList path;
        const int points = straight ? 2 : std::uniform_int_distribution<int>(2, 6)(rng);
        for (int i = 0; i < points; ++i)
            path.push_back(std::make_shared<Vector2D>(coordinate(rng), coordinate(rng)));
        Slice2DPtr result = straight ? LinearSlicer::Slice(polygon, Pair2D(path.front(), path.back()))
                                     : ComplexSlicer::Slice(polygon, path);
        if (result->GetPolygons().empty()) continue;
        ++cut;
        ASSERT_EQ(geometry_tests::CheckShapes(result->GetPolygons()), "") << "seed " << seed;
    }
    EXPECT_GT(cut, 100);
}
