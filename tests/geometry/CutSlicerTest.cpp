// Thick cuts, slicing polygons and loops punched inside the material.

#include <gtest/gtest.h>

#include "PieceChecks.h"
#include "SliceTypeTest.h"
#include "geometry/complex/ComplexCut.h"
#include "geometry/complex/CutSlicer.h"
#include "geometry/linear/LinearCut.h"
#include "tests/support/CaseNames.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using geometry_tests::CheckShapes;
using test_support::MakePoints;
using test_support::MakePolygon;
using test_support::Ring;

using test_support::operator<<;

namespace {

// Area 64, the base of the expected areas below.
const Ring kSquare4 = {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};
const Ring kHole = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

Pair2D Segment(double ax, double ay, double bx, double by) {
    return Pair2D(std::make_shared<Vector2D>(ax, ay), std::make_shared<Vector2D>(bx, by));
}

// GetArea leaves out holes, so material punched out of a piece is missing from the sum.
double TotalArea(Slice2D& result) {
    double sum = 0.0;
    for (const auto& piece : result.GetPolygons()) sum += piece->GetArea();
    return sum;
}

class CutSlicerTest : public geometry_tests::SliceTypeTest {};

}  // namespace

// A band wholly inside adds a hole to the given polygon and returns that same object as the one
// piece. The band is 3.4142 by 1.4142, or 4.828, which leaves about 59.17.
TEST_F(CutSlicerTest, ALinearCutInsideTheMaterialPunchesItsBandOut) {
    Polygon2DPtr polygon = MakePolygon(kSquare4);
    const LinearCut cut = LinearCut::Create(Segment(-1, 0, 1, 0), 1.0f);
    Slice2DPtr result = CutSlicer::LinearCutSlice(polygon, cut);
    EXPECT_EQ(result->sliceType, Slice2DType::LinearCut);
    ASSERT_EQ(result->GetPolygons().size(), 1u);
    EXPECT_EQ(result->GetPolygons()[0], polygon);
    ASSERT_EQ(polygon->holes->size(), 1u);
    // The band reaches 0.7071 beyond each end and to either side.
    const double band = (2 + 2 * 0.70710678) * (2 * 0.70710678);
    EXPECT_NEAR(polygon->GetArea(), 64 - band, 1e-5);
    EXPECT_EQ(CheckShapes(result->GetPolygons()), "");
}

// The line runs past both sides, so the band splits the square and is itself kept as a piece. Its
// area is 8 * 1.4142 = 11.31 and the two others have about 26.34 each, so the band sorts first and
// the total stays 64.
TEST_F(CutSlicerTest, ALinearCutAcrossGivesTheFreeHandPiecesWithTheBandAmongThem) {
    Polygon2DPtr polygon = MakePolygon(kSquare4);
    Slice2DPtr result = CutSlicer::LinearCutSlice(polygon, LinearCut::Create(Segment(-6, 0, 6, 0), 1.0f));
    EXPECT_EQ(result->sliceType, Slice2DType::Complex);
    ASSERT_EQ(result->GetPolygons().size(), 3u);
    std::vector<double> areas;
    for (const auto& piece : result->GetPolygons()) areas.push_back(piece->GetArea());
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], 8 * 2 * 0.70710678, 0.05);  // the band
    EXPECT_NEAR(TotalArea(*result), 64, 0.05);
    EXPECT_EQ(CheckShapes(result->GetPolygons()), "");
}

TEST_F(CutSlicerTest, AComplexCutInsideIsAClockwiseHoleAndOneThatCrossesItselfCutsNothing) {
    Polygon2DPtr polygon = MakePolygon(kSquare4);
    const ComplexCut bend = ComplexCut::Create(MakePoints({{-2, 0}, {0, 0.5}, {2, 0}}), 0.5f);
    Slice2DPtr inside = CutSlicer::ComplexCutSlice(polygon, bend);
    EXPECT_EQ(inside->sliceType, Slice2DType::ComplexCut);
    ASSERT_EQ(inside->GetPolygons().size(), 1u);
    ASSERT_EQ(polygon->holes->size(), 1u);
    // The outline test for a bent path shows a counter-clockwise outline, whereas the hole made
    // from one must be clockwise.
    EXPECT_TRUE(polygon->holes->at(0)->IsClockwise());

    // A stroke that crosses itself: so does its band.
    const ComplexCut hairpin = ComplexCut::Create(MakePoints({{-6, -2}, {6, 2}, {6, -2}, {-6, 2}}), 0.5f);
    Slice2DPtr crossed = CutSlicer::ComplexCutSlice(MakePolygon(kSquare4), hairpin);
    EXPECT_EQ(crossed->sliceType, Slice2DType::ComplexCut);
    EXPECT_TRUE(crossed->GetPolygons().empty());
    EXPECT_TRUE(log().Contains("crosses itself"));
}

// Covers three ways to get nothing: a cut without a line, a line with a NaN coordinate, and a band
// that runs into a hole.
TEST_F(CutSlicerTest, CutsWithoutAnOutlineGiveEmptyResults) {
    EXPECT_TRUE(CutSlicer::LinearCutSlice(MakePolygon(kSquare4), LinearCut())->GetPolygons().empty());
    EXPECT_TRUE(CutSlicer::ComplexCutSlice(MakePolygon(kSquare4), ComplexCut())->GetPolygons().empty());
    const LinearCut nan = LinearCut::Create(Segment(-1, std::nan(""), 1, 0), 1.0f);
    EXPECT_TRUE(CutSlicer::LinearCutSlice(MakePolygon(kSquare4), nan)->GetPolygons().empty());
    // A band that crosses a hole, with every corner in the material.
    Polygon2DPtr holed = MakePolygon(kSquare4, {{{-0.2, -0.2}, {0.2, -0.2}, {0.2, 3}, {-0.2, 3}}});
    // The band covers y from -0.7071 to 0.7071, while the hole runs from -0.2 up to 3 and so
    // crosses its top edge. Testing only the band's corners would miss this.
    EXPECT_TRUE(CutSlicer::LinearCutSlice(holed, LinearCut::Create(Segment(-1, 0, 1, 0), 1.0f))
                    ->GetPolygons()
                    .empty());
}

// One slicing polygon applied to the 8 by 8 square. With pieces at 0 the hole count and area are
// not read.
struct PolygonSliceCase {
    const char* name;
    Ring slicing;
    size_t pieces;
    size_t holesOfFirst;
    double area;  // of all pieces together
    Slice2DType type;
};

class CutSlicerPolygonSlice : public geometry_tests::SliceTypeTest,
                              public ::testing::WithParamInterface<PolygonSliceCase> {};

TEST_P(CutSlicerPolygonSlice, CutsAndPutsTheSettingBack) {
    const PolygonSliceCase& c = GetParam();
    // Set to something other than the value PolygonSlice might leave behind, so that the check
    // after the call proves the caller's setting came back.
    complexSliceType = SliceType::KeepHolePieces;
    Polygon2DPtr polygon = MakePolygon(kSquare4);
    Slice2DPtr result = CutSlicer::PolygonSlice(polygon, MakePolygon(c.slicing));
    EXPECT_EQ(complexSliceType, SliceType::KeepHolePieces);
    EXPECT_EQ(result->sliceType, c.type);
    ASSERT_EQ(result->GetPolygons().size(), c.pieces);
    // There is no first piece to index when the slicing polygon misses.
    if (c.pieces == 0) return;
    EXPECT_EQ(result->GetPolygons()[0]->holes->size(), c.holesOfFirst);
    EXPECT_NEAR(TotalArea(*result), c.area, 0.05);
    EXPECT_EQ(CheckShapes(result->GetPolygons()), "");
}

// Inside drops the punched-out 2 by 2 square, 64 - 4 = 60, while OverAnEdge keeps the 1 by 2
// overlap as a second piece, so 62 + 2 = 64. Covering returns the square whole. The names become
// test name suffixes, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CutSlicerPolygonSlice,
    ::testing::Values(
        PolygonSliceCase{"Covering", {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, 1, 0, 64, Slice2DType::Polygon},
        PolygonSliceCase{"Inside", kHole, 1, 1, 60, Slice2DType::Polygon},
        // Over the right edge: the square less the overlap and
        // the overlap itself.
        PolygonSliceCase{"OverAnEdge", {{3, -1}, {5, -1}, {5, 1}, {3, 1}}, 2, 0, 64, Slice2DType::Complex},
        PolygonSliceCase{"FarAway", {{10, 10}, {11, 10}, {11, 11}}, 0, 0, 0, Slice2DType::Polygon}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutSlicerTest, ASlicingPolygonWithNoPointOutsideIsRefusedAndTheSettingRestored) {
    // Every corner in the material, across a hole.
    Polygon2DPtr polygon = MakePolygon(kSquare4, {{{-0.2, -0.2}, {0.2, -0.2}, {0.2, 3}, {-0.2, 3}}});
    // The hole reaches y = 3 and crosses the top edge of the slicing square at y = 1, so the
    // square is neither clear of holes nor partly outside. The setting must come back on this
    // refusing path too.
    Slice2DPtr result = CutSlicer::PolygonSlice(polygon, MakePolygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}));
    EXPECT_TRUE(result->GetPolygons().empty());
    EXPECT_TRUE(log().Contains("no point outside"));
    EXPECT_EQ(complexSliceType, SliceType::Regular);
}

// The stroke crosses itself at (-1, -2), which closes a loop from x = -1 to 2 and y = -2 to 2 with
// area 3 * 4 = 12. Drawn counter-clockwise, it must be stored clockwise.
TEST_F(CutSlicerTest, ALoopInsideBecomesAHoleAndTakesTheHolesWithinIt) {
    complexSliceType = SliceType::CutInside;
    const Ring small = {{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}};
    Polygon2DPtr polygon = MakePolygon(kSquare4, {small});
    // Held before the cut, to prove later that the same hole object moved into the loop and was
    // not rebuilt.
    const Polygon2DPtr inner = polygon->holes->at(0);
    // From the left, once round (0, 0) and out to the right.
    const PointList stroke = *MakePoints({{-6, -2}, {-2, -2}, {2, -2}, {2, 2}, {-1, 2}, {-1, -3}, {6, -3}});
    Slice2DPtr result = CutSlicer::SlicePolygonInside(polygon, stroke);
    ASSERT_EQ(result->GetPolygons().size(), 1u);
    ASSERT_EQ(polygon->holes->size(), 1u);
    const Polygon2D& loop = *polygon->holes->at(0);
    EXPECT_TRUE(loop.IsClockwise());
    // SignedSum is twice the area and positive for a clockwise ring, so this checks size and
    // direction together.
    EXPECT_NEAR(Polygon2D::SignedSum(*loop.points) * 0.5, 12, 1e-9);
    // The small hole now belongs to the loop, and the polygon's own list holds just the loop.
    ASSERT_EQ(loop.holes->size(), 1u);
    EXPECT_EQ(loop.holes->at(0), inner);

    // The same stroke punches nothing under another slice type.
    complexSliceType = SliceType::KeepHolePieces;
    EXPECT_TRUE(CutSlicer::SlicePolygonInside(MakePolygon(kSquare4), stroke)->GetPolygons().empty());
}

// The notch is open at the top and spans x from -0.5 to 0.5 above y = 0. The loop's edge at y = 2
// runs from x = 2 to -1 straight across it, so checking the corners alone would accept the loop.
TEST_F(CutSlicerTest, ALoopThatLeavesTheMaterialIsNoHole) {
    complexSliceType = SliceType::CutInside;
    const Ring notch = {{-4, -4}, {4, -4}, {4, 4}, {0.5, 4}, {0.5, 0}, {-0.5, 0}, {-0.5, 4}, {-4, 4}};
    // The loop's points all lie in the material; its top edge crosses the notch.
    const PointList stroke = *MakePoints({{-6, -2}, {-2, -2}, {2, -2}, {2, 2}, {-1, 2}, {-1, -3}, {6, -3}});
    EXPECT_TRUE(CutSlicer::SlicePolygonInside(MakePolygon(notch), stroke)->GetPolygons().empty());
}

// The polygon shares the caller's list instead of copying it, and the list keeps its 3 points,
// with no closing point added. Null, fewer than 3 points and a ring that crosses itself each give
// a null result.
TEST_F(CutSlicerTest, CreateSliceMakesAPolygonOverTheListOrNothing) {
    PointListPtr triangle = MakePoints({{0, 0}, {1, 0}, {0, 1}});
    Polygon2DPtr made = CutSlicer::CreateSlice(triangle);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->points, triangle);
    EXPECT_EQ(triangle->size(), 3u);
    EXPECT_FALSE(CutSlicer::CreateSlice(MakePoints({{0, 0}, {1, 0}})));
    EXPECT_FALSE(CutSlicer::CreateSlice(MakePoints({})));
    EXPECT_FALSE(CutSlicer::CreateSlice(nullptr));
    EXPECT_FALSE(CutSlicer::CreateSlice(MakePoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}})));  // figure-eight
}
