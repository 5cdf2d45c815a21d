// Point slices and explosions on input nobody here drew: seeded random
// polygons with holes. A point slice and an explosion remove no band, so
// the pieces hold exactly the input's material.

#include <random>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/linear/PointSlicer.h"
#include "tests/geometry/SliceChecks.h"
#include "tests/slicing/SettingsFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using geometry_tests::CheckPieces;
using geometry_tests::InMaterial;

namespace {

class PointSlicerProperty : public slicing_tests::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        Dezera2RStaticFlag::debugWarnings = false;  // refusals are expected here
    }
    void TearDown() override {
        Dezera2RStaticFlag::debugWarnings = true;
        SettingsTest::TearDown();
    }
};

// Each sample point lies in exactly as many pieces as the input holds it (0 or 1).
bool SameMaterial(const Polygon2D& input, Slice2D& result, std::mt19937& rng) {
    const engine::Rect b = input.GetBounds();
    std::uniform_real_distribution<double> ux(b.xMin(), b.xMax()), uy(b.yMin(), b.yMax());
    for (int i = 0; i < 150; ++i) {
        const double x = ux(rng), y = uy(rng);
        int holders = 0;
        for (const auto& piece : result.GetPolygons()) holders += InMaterial(*piece, x, y) ? 1 : 0;
        if (holders != (InMaterial(input, x, y) ? 1 : 0)) return false;
    }
    return true;
}

}  // namespace

TEST_F(PointSlicerProperty, RandomPointSlicesAndExplosionsKeepTheMaterial) {
    std::mt19937 rng(7001);
    engine::Random::InitState(7001);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int cuts = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Polygon2DPtr polygon = test_support::RandomPolygonWithHoles(rng, 10.0, 3);
        const Polygon2D before(*polygon);
        const double area = polygon->GetArea();
        Slice2DPtr result;
        if (round % 2 == 0) {
            auto point = std::make_shared<Vector2D>((unit(rng) * 2 - 1) * 10, (unit(rng) * 2 - 1) * 10);
            result = PointSlicer::SliceFromPoint(polygon, point, static_cast<float>(unit(rng) * 6.283));
        } else {
            result = PointSlicer::Explode(polygon, 1 + static_cast<int>(unit(rng) * 8));
        }
        if (result->GetPolygons().size() < 2) continue;
        ++cuts;
        ASSERT_EQ(CheckPieces(*result, area), "");
        ASSERT_TRUE(SameMaterial(before, *result, rng));
    }
    EXPECT_GT(cuts, 100);
}

TEST_F(PointSlicerProperty, ExplosionCountsOfZeroOrHugeEndWithWholePieces) {
    // 0 takes the configured count (2 without a profile); 1 hands back the
    // input itself, uncut.
    for (int count : {0, 1, 500}) {
        SCOPED_TRACE(count);
        std::mt19937 rng(5);
        Polygon2DPtr polygon = test_support::RandomPolygonWithHoles(rng, 10.0, 2);
        const double area = polygon->GetArea();
        Slice2DPtr result = PointSlicer::Explode(polygon, count);
        ASSERT_FALSE(result->GetPolygons().empty());
        if (count == 1) {
            EXPECT_EQ(result->GetPolygons().front(), polygon);
            continue;
        }
        EXPECT_GE(result->GetPolygons().size(), 2u);  // a huge count ends when its tries run out
        EXPECT_EQ(CheckPieces(*result, area), "");
    }
}
