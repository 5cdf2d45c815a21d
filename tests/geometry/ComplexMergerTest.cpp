// Merging along free-hand paths and merging polygons.

#include <random>

#include <gtest/gtest.h>

#include "PieceChecks.h"
#include "SliceChecks.h"
#include "SliceTypeTest.h"
#include "geometry/merging/ComplexMerger.h"
#include "geometry/merging/PolygonMerger.h"
#include "tests/support/CaseNames.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using geometry_tests::CheckShapes;
using test_support::MakePoints;
using test_support::MakePolygon;
using test_support::Ring;

using test_support::operator<<;

namespace {

// Runs both mergers on a 2 x 2 square and checks area, holes and point identity afterwards. In the
// table, the paths that merge start and end in the material and leave it in between, and the area
// they enclose outside is added. Refusals look different: ComplexMerger::Merge gives back the
// input polygon or an empty list, PolygonMerger::MergePolygon an empty list. A random run then
// samples points to see that no material is lost. Rings are written counter-clockwise, but the
// merged outline reads clockwise from (-1, 1), so indexes in the checks follow the reversed list.
const Ring kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
const Ring kHole = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};

class ComplexMergerTest : public geometry_tests::SliceTypeTest {};

}  // namespace

// The area is net of holes: HoleKept expects 4 - 1 for the holed square plus a bump 1.4 wide and 1
// high, 4.4 in all. Where nothing merges it is the input's own area.
struct MergeCase {
    const char* name;
    std::vector<Ring> holes;
    Ring path;
    bool merged;  // else the input polygon comes back as it is
    double area;
};

class ComplexMergerCases : public geometry_tests::SliceTypeTest,
                           public ::testing::WithParamInterface<MergeCase> {};

// The refused rows differ in cause: NeverLeaves stays in the square, StretchThroughAHole bends
// inside the hole, and LoopOutside crosses its own first segment at (-0.5, 2), beyond the top
// edge.
TEST_P(ComplexMergerCases, AddsTheEnclosedArea) {
    const MergeCase& c = GetParam();
    Polygon2DPtr square = MakePolygon(kSquare, c.holes);
    MergeResultPtr result = ComplexMerger::Merge(square, *MakePoints(c.path));
    ASSERT_EQ(result->polygons.size(), 1u);
    // Compares pointers, not shapes: a refused path must return the very object passed in, and a
    // merge must return a different one.
    EXPECT_EQ(result->polygons[0] == square, !c.merged);
    EXPECT_NEAR(result->polygons[0]->GetArea(), c.area, 1e-6);
    EXPECT_EQ(result->slices.size(), c.merged ? 1u : 0u);
    EXPECT_EQ(result->polygons[0]->holes->size(), c.holes.size());
    EXPECT_EQ(CheckShapes(result->polygons), "");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ComplexMergerCases,
    ::testing::Values(
        MergeCase{"NeverLeaves", {}, {{-0.5, 0}, {0.5, 0}, {0, 0.5}}, false, 4},
        MergeCase{"BumpOnTheTop", {}, {{-0.5, 0}, {-0.5, 2}, {0.5, 2}, {0.5, 0}}, true, 5},
        // Out through the right side, back through the top: the corner's
        // square 1.5 x 1.5 less the square's own quarter 0.5 x 0.5.
        MergeCase{"RightToTop", {}, {{0.5, 0.5}, {2, 0.5}, {2, 2}, {0.5, 2}, {0.5, 0.5}}, true, 6},
        MergeCase{"HoleKept", {kHole}, {{-0.7, 0}, {-0.7, 2}, {0.7, 2}, {0.7, 0}}, true, 4 - 1 + 1.4},
        // Into the hole and back into the material: the stretch crosses a hole.
        MergeCase{"StretchThroughAHole", {kHole}, {{-0.8, 0}, {0, 0}, {0, -0.8}}, false, 3},
        MergeCase{"LoopOutside", {}, {{-0.5, 0}, {-0.5, 3}, {0.5, 2}, {-1, 2}, {0.5, 0}}, false, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComplexMergerTest, TheBumpRunsThroughTheCrossingsAndTheInputPoints) {
    Polygon2DPtr square = MakePolygon(kSquare);
    const PointList path = *MakePoints({{-0.5, 0}, {-0.5, 2}, {0.5, 2}, {0.5, 0}});
    MergeResultPtr result = ComplexMerger::Merge(square, path);
    ASSERT_EQ(result->polygons.size(), 1u);
    // (-1, 1), crossing, (-0.5, 2), (0.5, 2), crossing, (1, 1), (1, -1), (-1, -1).
    const PointList& merged = *result->polygons[0]->points;
    ASSERT_EQ(merged.size(), 8u);
    // Pointer equality again: the merged outline reuses the input's points and the path's. Index 0
    // is (-1, 1), the last corner of kSquare, because the square's own list has been reversed by
    // now.
    EXPECT_EQ(merged[0], square->points->at(0));
    EXPECT_NEAR(merged[1]->x, -0.5, 1e-12);
    EXPECT_NEAR(merged[1]->y, 1.0, 1e-12);
    EXPECT_EQ(merged[2], path[1]);
    EXPECT_EQ(merged[3], path[2]);
    EXPECT_EQ(merged[5], square->points->at(1));
    // The stretch's points, its ends moved into the material.
    ASSERT_EQ(result->collisions.size(), 4u);
    // The float constant has to be widened as it is: 0.0001f differs from 0.0001 by about 2.5e-12,
    // more than the 1e-12 allowed here.
    EXPECT_NEAR(result->collisions[0]->y, 1.0 - static_cast<double>(0.0001f), 1e-12);
}

TEST_F(ComplexMergerTest, AStretchWhoseSegmentCrossesThreeTimesMergesNothing) {
    Polygon2DPtr polygon = MakePolygon(kSquare, {kHole});
    // MergeStretch is called directly here, without going through Merge, so the test normalises
    // the polygon itself. The last segment, (-2, 0) to (0.8, 0.1), meets x = -1, -0.5 and 0.5.
    polygon->Normalize();
    // Back in through the left side and both sides of the hole at once.
    const PointList stretch = *MakePoints({{0.8, 0}, {0.8, 2}, {-2, 2}, {-2, 0}, {0.8, 0.1}});
    EXPECT_TRUE(ComplexMerger::MergeStretch(*polygon, stretch)->polygons.empty());
    EXPECT_TRUE(log().Contains("three times"));
}

TEST_F(ComplexMergerTest, ShortOrDistantPathsGiveAnEmptyResult) {
    EXPECT_TRUE(ComplexMerger::Merge(MakePolygon(kSquare), *MakePoints({{0, 0}}))->polygons.empty());
    EXPECT_TRUE(ComplexMerger::Merge(MakePolygon(kSquare), *MakePoints({{5, 5}, {6, 6}}))->polygons.empty());
    EXPECT_TRUE(ComplexMerger::Merge(nullptr, *MakePoints({{0, 0}, {0, 2}}))->polygons.empty());
    EXPECT_TRUE(ComplexMerger::Merge(MakePolygon(kSquare), *MakePoints({{0, 0}, {0, std::nan("")}, {0.5, 0}}))
                    ->polygons.empty());
    // The four calls together log a single error, so most of these inputs are turned down without
    // one.
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}

struct PolygonMergeCase {
    const char* name;
    Ring mergePolygon;
    bool merged;
    double area;
    const char* warning;
};

class PolygonMergerCases : public geometry_tests::SliceTypeTest,
                           public ::testing::WithParamInterface<PolygonMergeCase> {};

TEST_P(PolygonMergerCases, GrowsTheSquareOrRefuses) {
    const PolygonMergeCase& c = GetParam();
    Polygon2DPtr square = MakePolygon(kSquare);
    Polygon2DPtr other = MakePolygon(c.mergePolygon);
    // Copies the list of pointers before the merge, so the comparison afterwards fails if the
    // other polygon's points were reordered, replaced or added to.
    const PointList otherPoints = *other->points;
    MergeResultPtr result = PolygonMerger::MergePolygon(square, *other);
    EXPECT_EQ(*other->points, otherPoints);
    if (!c.merged) {
        EXPECT_TRUE(result->polygons.empty());
        // The log is searched only where the row names a message; WhollyInside is refused with no
        // message expected. OverACorner grows to 4 + 4 - 1 = 7, the overlap counted once.
        if (*c.warning) {
            EXPECT_TRUE(log().Contains(c.warning));
        }
        return;
    }
    ASSERT_EQ(result->polygons.size(), 1u);
    EXPECT_NEAR(result->polygons[0]->GetArea(), c.area, 1e-6);
    EXPECT_EQ(CheckShapes(result->polygons), "");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonMergerCases,
    ::testing::Values(PolygonMergeCase{"OverACorner", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true, 7, ""},
                      PolygonMergeCase{
                          "WhollyOutside", {{3, 3}, {4, 3}, {4, 4}}, false, 0, "no point in the material"},
                      PolygonMergeCase{"WhollyInside", {{-0.5, -0.5}, {0.5, -0.5}, {0, 0.5}}, false, 0, ""},
                      PolygonMergeCase{"AcrossWithNoPointInside",
                                       {{-0.5, -2}, {0.5, -2}, {0.5, 2}, {-0.5, 2}},
                                       false,
                                       0,
                                       "no point in the material"}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeded random polygons with holes and random paths: a merge keeps all the
// material and adds some, in one sound outline.
TEST_F(ComplexMergerTest, RandomPathsOnlyEverAddMaterial) {
    Dezera2RStaticFlag::debugWarnings = false;
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> coordinate(-14.0, 14.0);
    int merged = 0;
    for (int round = 0; round < 1500; ++round) {
        Polygon2DPtr polygon = test_support::RandomPolygonWithHoles(rng, 10.0, 3);
        // Taken before the merge, since Merge may reorder the polygon it is given; the samples
        // below are judged against this copy.
        const Polygon2D before(*polygon);
        const double area = geometry_tests::MaterialArea(*polygon);
        PointList path;
        const int n = std::uniform_int_distribution<int>(2, 7)(rng);
        // The first point falls within 4.2 of the centre on each axis, against 14 for the others,
        // so that more paths begin in the material and then leave it.
        path.push_back(std::make_shared<Vector2D>(coordinate(rng) * 0.3, coordinate(rng) * 0.3));
        for (int i = 1; i < n; ++i)
            path.push_back(std::make_shared<Vector2D>(coordinate(rng), coordinate(rng)));
        MergeResultPtr result = ComplexMerger::Merge(polygon, path);
        // Refusals, whether an empty list or the input handed back, prove nothing about a merge
        // and are not counted.
        if (result->polygons.size() != 1 || result->polygons[0] == polygon) continue;
        ++merged;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(CheckShapes(result->polygons), "");
        EXPECT_GT(result->polygons[0]->GetArea(), area);
        // Every point of the input's material is still material.
        std::mt19937 sampler(round);
        // Samples come from a generator seeded by the round, so they take nothing from rng and the
        // later polygons and paths stay the same if the sample count changes.
        std::uniform_real_distribution<double> u(-10.0, 10.0);
        for (int i = 0; i < 200; ++i) {
            const double x = u(sampler), y = u(sampler);
            if (geometry_tests::InMaterial(before, x, y)) {
                ASSERT_TRUE(geometry_tests::InMaterial(*result->polygons[0], x, y)) << x << ", " << y;
            }
        }
    }
    // Without this floor the test would pass even if every path were refused.
    EXPECT_GT(merged, 100);
}
