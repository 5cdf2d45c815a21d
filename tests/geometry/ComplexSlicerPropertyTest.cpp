// The free-hand slice on input nobody here drew: seeded random polygons with
// holes and random strokes, under each slice variant.

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "PieceChecks.h"
#include "SliceChecks.h"
#include "SliceTypeTest.h"
#include "geometry/complex/ComplexSlicer.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/slice/SliceInputChecks.h"
#include "tests/support/CaseNames.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using geometry_tests::CheckCoverage;
using geometry_tests::CheckShapes;
using geometry_tests::CoverageCheck;

namespace {

using test_support::operator<<;

double LongestEdge(const Polygon2D& polygon) {
    double longest = 0.0;
    const auto ring = [&](const PointList& points) {
        for (size_t i = 0; i < points.size(); ++i)
            longest = std::max(
                longest, Vector2D::Distance(*points[(i + points.size() - 1) % points.size()], *points[i]));
    };
    ring(*polygon.points);
    for (const auto& hole : *polygon.holes) ring(*hole->points);
    return longest;
}

double PathLength(const PointList& path) {
    double length = 0.0;
    for (size_t i = 1; i < path.size(); ++i) length += Vector2D::Distance(*path[i - 1], *path[i]);
    return length;
}

// Points anywhere, or (half of them) in a hole, so that strokes also run
// into holes, from hole to hole and out of a hole and back.
PointList RandomStroke(std::mt19937& rng, double extent, const Polygon2D& polygon) {
    std::uniform_real_distribution<double> coordinate(-extent, extent);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int n = std::uniform_int_distribution<int>(2, 8)(rng);
    PointList stroke;
    for (int i = 0; i < n; ++i) {
        const PolygonList& holes = *polygon.holes;
        if (!holes.empty() && unit(rng) < 0.5) {
            const PointList& ring = *holes[rng() % holes.size()]->points;
            double x = 0.0, y = 0.0;
            for (const auto& p : ring) x += p->x / ring.size(), y += p->y / ring.size();
            stroke.push_back(std::make_shared<Vector2D>(x, y));
        } else {
            stroke.push_back(std::make_shared<Vector2D>(coordinate(rng), coordinate(rng)));
        }
    }
    return stroke;
}

struct Variant {
    const char* name;
    SliceType type;
    // Under CutInside loops are punched out and islands cut off at a hole
    // dropped: material is only ever removed.
    bool conserves;
};

class ComplexSlicerProperty : public geometry_tests::SliceTypeTest,
                              public ::testing::WithParamInterface<Variant> {
protected:
    void SetUp() override {
        SliceTypeTest::SetUp();
        Dezera2RStaticFlag::debugWarnings = false;
        complexSliceType = GetParam().type;
    }
};

}  // namespace

TEST_P(ComplexSlicerProperty, RandomStrokesKeepTheMaterial) {
    std::mt19937 rng(9151);
    int cut = 0;
    for (int round = 0; round < 1500; ++round) {
        Polygon2DPtr polygon = test_support::RandomPolygonWithHoles(rng, 10.0, 4);
        const Polygon2D before(*polygon);
        const double area = geometry_tests::MaterialArea(*polygon);
        const double edge = LongestEdge(*polygon);
        const PointList stroke = RandomStroke(rng, 13.0, *polygon);
        Slice2DPtr result = ComplexSlicer::Slice(polygon, stroke);
        const PolygonList& pieces = result->GetPolygons();
        if (pieces.empty()) continue;
        ++cut;
        SCOPED_TRACE("round " + std::to_string(round));
        if (GetParam().type != SliceType::Regular && Math2D::SliceIntersectItself(stroke)) {
            // Crossing stretches are cut along as they are: the pieces may
            // wind over themselves, but stay finite.
            for (const auto& piece : pieces) ASSERT_TRUE(SliceInputChecks::IsFinite(*piece));
            continue;
        }
        ASSERT_EQ(CheckShapes(pieces), "");

        double sum = 0.0;
        for (const auto& piece : pieces) sum += piece->GetArea();
        // Each crossing leaves out a sliver at most 0.011 wide along the edge
        // it crosses, or along an earlier cut line.
        const double tolerance =
            0.006 * (edge + PathLength(stroke)) * static_cast<double>(result->GetCollisions().size()) +
            1e-9 * area;
        EXPECT_LE(sum, area + tolerance);
        if (GetParam().conserves) {
            EXPECT_GE(sum, area - tolerance);
        }

        CoverageCheck check;
        check.conserves = GetParam().conserves;
        check.near = result->GetCollisions();
        check.lines.push_back(stroke);
        std::mt19937 sampler(round);
        ASSERT_EQ(CheckCoverage(before, pieces, check, sampler), "");
    }
    EXPECT_GT(cut, 400);
}

INSTANTIATE_TEST_SUITE_P(Variants, ComplexSlicerProperty,
                         ::testing::Values(Variant{"Regular", SliceType::Regular, true},
                                           Variant{"CutInside", SliceType::CutInside, false},
                                           Variant{"KeepHolePieces", SliceType::KeepHolePieces, true}),
                         [](const auto& info) { return std::string(info.param.name); });
