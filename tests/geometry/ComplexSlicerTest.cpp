// The free-hand slice on hand-drawn shapes: the cases of a drawn stroke.

#include <cmath>

#include <gtest/gtest.h>

#include "PieceChecks.h"
#include "SliceTypeTest.h"
#include "geometry/complex/ComplexCollision.h"
#include "geometry/complex/ComplexSlicer.h"
#include "tests/support/CaseNames.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using geometry_tests::CheckShapes;
using test_support::MakePoints;
using test_support::MakePolygon;
using test_support::Ring;

using test_support::operator<<;

namespace {

// Slices small hand-made polygons along drawn strokes and checks the pieces' order, areas, holes
// and shared points. Each test sets complexSliceType, or keeps the fixture's value, before calling
// ComplexSlicer::Slice, which is not passed the type. Slice may turn the given polygon clockwise
// in place, so checks that index its points afterwards see the reversed ring, (-1, 1) first.
// Strokes that cut nothing give a result with no pieces. The later tables feed degenerate input
// under all three slice types and ask only for sound pieces or none.
const Ring kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // counter-clockwise
// Area 64; with kHole it is 60, and with both side holes 56, the totals that the piece areas below
// add up to.
const Ring kSquare4 = {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};
const Ring kHole = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// This hole and kRightHole are centred on (-2, 0) and (2, 0) with a strip of material 2 wide
// between them, so a stroke from centre to centre crosses only that strip.
const Ring kLeftHole = {{-3, -1}, {-1, -1}, {-1, 1}, {-3, 1}};
const Ring kRightHole = {{1, -1}, {3, -1}, {3, 1}, {1, 1}};

// Copies the list but not the points, which stay shared pointers; tests that keep the list can
// therefore look for its very points in the pieces.
PointList Stroke(const Ring& ring) {
    return *MakePoints(ring);
}

class ComplexSlicerTest : public geometry_tests::SliceTypeTest {};

}  // namespace

struct StrokeCase {
    const char* name;
    SliceType type;
    Ring outline;
    std::vector<Ring> holes;
    Ring stroke;
    std::vector<double> pieceAreas;  // in result order, up to the slivers at the crossings
    std::vector<size_t> pieceHoles;
    size_t slices;
};

class ComplexSlicerCases : public geometry_tests::SliceTypeTest,
                           public ::testing::WithParamInterface<StrokeCase> {};

// In AcrossWithABend the stroke meets the sides at y = 0.25 and peaks at 0.5, a mean height of
// 0.375, so the lower piece has 2 x 1.375 = 2.75 and the upper 1.25.
TEST_P(ComplexSlicerCases, GivesThePiecesInOrder) {
    const StrokeCase& c = GetParam();
    // Must be set before the call: the same stroke gives different pieces by type, as the two
    // OutOfAHoleAndBack rows show, with one piece of 57 under CutInside and 3 and 57 under
    // KeepHolePieces.
    complexSliceType = c.type;
    Polygon2DPtr polygon = MakePolygon(c.outline, c.holes);
    Slice2DPtr result = ComplexSlicer::Slice(polygon, Stroke(c.stroke));

    EXPECT_EQ(result->sliceType, Slice2DType::Complex);
    // Has to stop the test on a mismatch, as the loop below indexes the result by the expected
    // count.
    ASSERT_EQ(result->GetPolygons().size(), c.pieceAreas.size());
    for (size_t i = 0; i < c.pieceAreas.size(); ++i) {
        // The tolerance covers the slivers lost where a cut line ends up to 0.001 short of the
        // edge: along an edge 8 long that is at most 0.5 x 8 x 0.001 = 0.004 for each crossing.
        EXPECT_NEAR(result->GetPolygons()[i]->GetArea(), c.pieceAreas[i], 0.02) << "piece " << i;
        EXPECT_EQ(result->GetPolygons()[i]->holes->size(), c.pieceHoles[i]) << "piece " << i;
    }
    EXPECT_EQ(result->slices.size(), c.slices);
    EXPECT_EQ(CheckShapes(result->GetPolygons()), "");
}

// The outline after normalisation runs (-1, 1), (1, 1), (1, -1), (-1, -1):
// the first piece holds its last point.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ComplexSlicerCases,
    ::testing::Values(
        StrokeCase{"AcrossWithABend",
                   SliceType::Regular,
                   kSquare,
                   {},
                   {{-2, 0}, {0, 0.5}, {2, 0}},
                   {2.75, 1.25},
                   {0, 0},
                   1},
        StrokeCase{"AcrossACorner",
                   SliceType::Regular,
                   kSquare,
                   {},
                   {{0, 2}, {0.5, 0.5}, {2, 0}},
                   {11.0 / 3, 1.0 / 3},
                   {0, 0},
                   1},
        // In and out through the top: the dented square, then the bay.
        StrokeCase{"DipThroughOneSide",
                   SliceType::Regular,
                   kSquare,
                   {},
                   {{-0.5, 2}, {-0.5, 0}, {0.5, 0}, {0.5, 2}},
                   {3, 1},
                   {0, 0},
                   1},
        StrokeCase{"StartsInside",
                   SliceType::Regular,
                   kSquare,
                   {},
                   {{0, 0}, {0, 0.5}, {-2, 0.5}, {-2, -0.5}, {2, -0.5}},
                   {1, 3},
                   {0, 0},
                   1},
        StrokeCase{"HoleBesideTheStroke",
                   SliceType::Regular,
                   kSquare4,
                   {kHole},
                   {{-5, 2}, {0, 2.5}, {5, 2}},
                   {46.4, 13.6},
                   {1, 0},
                   1},
        StrokeCase{
            "IntoAHole", SliceType::Regular, kSquare4, {kHole}, {{-5, 0.5}, {-2, 0}, {0, 0}}, {60}, {0}, 1},
        StrokeCase{"HoleToHoleCutInside",
                   SliceType::CutInside,
                   kSquare4,
                   {kLeftHole, kRightHole},
                   {{-2, 0}, {0, 0.5}, {2, 0}},
                   {56},
                   {1},
                   1},
        // Out of the hole through its top and back through its right side:
        // the hole grows by the corner of material between.
        StrokeCase{"OutOfAHoleAndBack",
                   SliceType::CutInside,
                   kSquare4,
                   {kHole},
                   {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}},
                   {57},
                   {1},
                   1},
        StrokeCase{"OutOfAHoleAndBackKept",
                   SliceType::KeepHolePieces,
                   kSquare4,
                   {kHole},
                   {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}},
                   {3, 57},
                   {0, 1},
                   1},
        StrokeCase{"OutAndBackThroughOneEdge",
                   SliceType::KeepHolePieces,
                   kSquare4,
                   {kHole},
                   {{-0.5, 0}, {-0.5, 2}, {0.5, 2}, {0.5, 0}},
                   {1, 59},
                   {0, 1},
                   1},
        // A loop about the whole hole: the loop is the new hole.
        StrokeCase{"LoopAboutTheHoleKept",
                   SliceType::KeepHolePieces,
                   kSquare4,
                   {kHole},
                   {{0, 0.5}, {0, 2}, {-2, 2}, {-2, -2}, {2, -2}, {2, 2}, {0.1, 2}, {0.1, 0.5}},
                   {11.9, 48.1},
                   {1, 1},
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComplexSlicerTest, PiecesShareTheInputPointsAndCrossNotAtTheCrossings) {
    Polygon2DPtr square = MakePolygon(kSquare);
    const PointList stroke = Stroke({{-2, 0}, {0, 0.5}, {2, 0}});
    Slice2DPtr result = ComplexSlicer::Slice(square, stroke);
    ASSERT_EQ(result->GetPolygons().size(), 2u);
    // The walk starts on the crossed closing edge (-1, -1) to (-1, 1): the
    // first piece is the cut line from the left, then (1, -1), (-1, -1).
    const PointList& bottom = *result->GetPolygons()[0]->points;
    const PointList& top = *result->GetPolygons()[1]->points;
    ASSERT_EQ(bottom.size(), 5u);
    // Checks on pointers, not coordinates: the bend of the stroke and the untouched corners are
    // the caller's own points, so moving one of them later would move the pieces too.
    EXPECT_EQ(bottom[1], stroke[1]);
    EXPECT_EQ(bottom[3], square->points->at(2));
    EXPECT_EQ(bottom[4], square->points->at(3));
    // Inner ends 0.001 into the material from the crossings at (+-1, 0.25).
    const double along = 2 / std::sqrt(4.25);
    const double inner = static_cast<double>(0.001f);
    // The stroke climbs 0.5 over 2, a length of sqrt(4.25), so along is about 0.970 and a step of
    // 0.001 on the stroke shifts x by 0.00097.
    EXPECT_NEAR(bottom[0]->x, -1.0 + inner * along, 1e-9);
    EXPECT_NEAR(bottom[2]->x, 1.0 - inner * along, 1e-9);
    // Then (-1, 1), (1, 1) and the cut line from the right.
    ASSERT_EQ(top.size(), 5u);
    EXPECT_EQ(top[0], square->points->at(0));
    EXPECT_EQ(top[1], square->points->at(1));
    // The upper piece walks the same cut line the other way, with the same point objects, so the
    // two pieces meet along it without a gap or an overlap.
    EXPECT_EQ(top[2], bottom[2]);
    EXPECT_EQ(top[3], stroke[1]);
    EXPECT_EQ(top[4], bottom[0]);

    // Collisions: the stretch's points, its ends moved out by `precision`.
    const PointList& collisions = result->GetCollisions();
    ASSERT_EQ(collisions.size(), 3u);
    const double precision = static_cast<double>(0.0001f);
    // The two offsets go opposite ways: the pieces' ends lie 0.001 inside the material, the
    // reported collisions 0.0001 outside it.
    EXPECT_NEAR(collisions[0]->x, -1.0 - precision * along, 1e-9);
    EXPECT_EQ(collisions[1], stroke[1]);
    EXPECT_NEAR(collisions[2]->x, 1.0 + precision * along, 1e-9);
    ASSERT_EQ(result->slices.size(), 1u);
    EXPECT_EQ(result->slices[0]->size(), 3u);
}

TEST_F(ComplexSlicerTest, IntoAHoleOpensItAlongTheStroke) {
    Polygon2DPtr polygon = MakePolygon(kSquare4, {kHole});
    // A cut from the outline into a hole separates nothing; it joins the hole to the outline,
    // leaving one piece. The bend (-2, 0) is walked once inwards and once back, hence 6 + 1 + 6 +
    // 1 points.
    Slice2DPtr result = ComplexSlicer::Slice(polygon, Stroke({{-5, 0.5}, {-2, 0}, {0, 0}}));
    ASSERT_EQ(result->GetPolygons().size(), 1u);
    // Outline walk (crossing, 4 points, crossing), inside point, the hole
    // backwards (crossing, 4 points, crossing), inside point.
    EXPECT_EQ(result->GetPolygons()[0]->points->size(), 14u);
}

TEST_F(ComplexSlicerTest, HoleToHoleKeepsTheOutlineListAndIsRefusedUnderRegular) {
    Polygon2DPtr regular = MakePolygon(kSquare4, {kLeftHole, kRightHole});
    // Runs before complexSliceType is set and so relies on the fixture starting with Regular,
    // under which a cut from hole to hole gives no pieces.
    EXPECT_TRUE(ComplexSlicer::Slice(regular, Stroke({{-2, 0}, {0, 0.5}, {2, 0}}))->GetPolygons().empty());

    complexSliceType = SliceType::CutInside;
    // The middle hole lies at y 2 to 3, above the stroke's peak of 0.5, so it must come through as
    // the same object. It moves from index 1 to 0, and the hole joined from the other two follows
    // it.
    Polygon2DPtr polygon = MakePolygon(kSquare4, {kLeftHole, {{-1, 2}, {1, 2}, {1, 3}, {-1, 3}}, kRightHole});
    const Polygon2DPtr untouched = polygon->holes->at(1);
    Slice2DPtr result = ComplexSlicer::Slice(polygon, Stroke({{-2, 0}, {0, 0.5}, {2, 0}}));
    ASSERT_EQ(result->GetPolygons().size(), 1u);
    const Polygon2D& piece = *result->GetPolygons()[0];
    // The outline is not crossed, so the piece holds the polygon's own point list rather than a
    // copy; a change to one shows in the other.
    EXPECT_EQ(piece.points, polygon->points);
    ASSERT_EQ(piece.holes->size(), 2u);
    EXPECT_EQ(piece.holes->at(0), untouched);
    // The joined hole has exactly 4 + 4: the line linking the two holes is walked there and back
    // and takes no area.
    EXPECT_NEAR(piece.holes->at(1)->GetArea(), 8.0, 1e-9);
}

TEST_F(ComplexSlicerTest, SelfCrossingStrokesFollowTheVariant) {
    // A stroke across the square that loops once inside it, about (0, 0)
    // to (0.5, 0.5).
    const Ring loop = {{-5, 0}, {-1, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}, {0, -0.5}, {5, -0.5}};
    // The stroke meets itself at (0, 0), where its fifth segment comes down across the second.
    // Regular refuses such a stroke and logs it.
    Polygon2DPtr regular = MakePolygon(kSquare4);
    EXPECT_TRUE(ComplexSlicer::Slice(regular, Stroke(loop))->GetPolygons().empty());
    EXPECT_TRUE(log().Contains("crosses itself"));

    complexSliceType = SliceType::KeepHolePieces;
    EXPECT_EQ(ComplexSlicer::Slice(MakePolygon(kSquare4), Stroke(loop))->GetPolygons().size(), 2u);

    // Under CutInside the loop is punched out first.
    complexSliceType = SliceType::CutInside;
    Polygon2DPtr punched = MakePolygon(kSquare4);
    Slice2DPtr result = ComplexSlicer::Slice(punched, Stroke(loop));
    ASSERT_EQ(result->GetPolygons().size(), 1u);
    // The loop becomes a hole in the very polygon passed in, so under CutInside the caller's
    // object changes. The loop is 0.5 x 0.5, hence the 0.25 taken from 64.
    EXPECT_EQ(result->GetPolygons()[0], punched);
    ASSERT_EQ(punched->holes->size(), 1u);
    EXPECT_NEAR(punched->GetArea(), 64.0 - 0.25, 1e-9);
}

TEST_F(ComplexSlicerTest, ACrossingStretchIsWarnedAboutOnlyWhileWarningsAreOn) {
    const Ring loop = {{-5, 0}, {-1, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}, {0, -0.5}, {5, -0.5}};
    // The preceding test finds the message for this same stroke; here the flag is cleared first
    // and no warning at all may be logged.
    Dezera2RStaticFlag::debugWarnings = false;
    ComplexSlicer::Slice(MakePolygon(kSquare4), Stroke(loop));
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0);
}

TEST_F(ComplexSlicerTest, GetPointsInsidePlusThinsButKeepsTheLastInnerEnd) {
    Polygon2DPtr square = MakePolygon(kSquare);
    // The collision is built directly, without Slice, so the test puts the polygon into clockwise
    // order itself.
    square->Normalize();
    // Lengthened ends just outside, inside points 0.005 apart near the end.
    ComplexCollision collision(*square, Stroke({{-1.0001, 0}, {0, 0}, {0.5, 0}, {0.505, 0}, {1.0001, 0}}));
    EXPECT_EQ(collision.collisionCount, 2);
    ASSERT_EQ(collision.GetPointsInside().size(), 3u);
    const PointList plus = collision.GetPointsInsidePlus();
    // (0.5, 0) lies 0.005 from (0.505, 0) and is dropped.
    ASSERT_EQ(plus.size(), 4u);
    EXPECT_NEAR(plus[0]->x, -1.0 + 0.001, 1e-6);
    EXPECT_EQ(plus[1]->x, 0.0);
    // Of two points that lie too close, the earlier in walking order goes. Here that is 0.5; after
    // Reverse the walk meets 0.505 first, so that one goes and 0.5 stays.
    EXPECT_EQ(plus[2]->x, 0.505);
    EXPECT_NEAR(plus[3]->x, 1.0 - 0.001, 1e-6);

    // Reversed, the order and the thinning follow the other way round.
    collision.Reverse();
    const PointList back = collision.GetPointsInsidePlus();
    ASSERT_EQ(back.size(), 4u);
    EXPECT_NEAR(back[0]->x, 1.0 - 0.001, 1e-6);
    EXPECT_EQ(back[1]->x, 0.5);  // now (0.505, 0) is the one dropped
    EXPECT_NEAR(back[3]->x, -1.0 + 0.001, 1e-6);
}

// The first stroke crosses the outline once and the second never; a cut needs two crossings. The
// last runs along the right side, x = 1, without entering the square.
TEST_F(ComplexSlicerTest, StrokesThatNeverCrossTwiceCutNothing) {
    const std::vector<Ring> strokes = {
        {{-2, 0}, {0, 0}},                  // ends inside
        {{-0.5, 0}, {0.5, 0.2}, {0, 0.5}},  // wholly inside
        {{5, 5}, {6, 6}},                   // far away
        {{1, -2}, {1, 2}},                  // bounds only touch
    };
    for (const Ring& stroke : strokes) {
        Polygon2DPtr square = MakePolygon(kSquare);
        Slice2DPtr result = ComplexSlicer::Slice(square, Stroke(stroke));
        EXPECT_TRUE(result->GetPolygons().empty());
        // The polygon has been normalised although nothing was cut, so a caller can find its
        // points reversed after an empty result.
        EXPECT_TRUE(square->IsClockwise());
    }
}

TEST_F(ComplexSlicerTest, TooShortAPathLeavesThePolygonAsItWas) {
    for (const Ring& stroke : std::vector<Ring>{{}, {{0, 0}}}) {
        Polygon2DPtr square = MakePolygon(kSquare);
        Slice2DPtr result = ComplexSlicer::Slice(square, Stroke(stroke));
        EXPECT_EQ(result->sliceType, Slice2DType::Complex);
        EXPECT_TRUE(result->GetPolygons().empty());
        // A path of fewer than two points is turned away before the polygon is normalised, so the
        // ring keeps its counter-clockwise order.
        EXPECT_FALSE(square->IsClockwise());
    }
    // A null polygon still gives a result object that can be queried, with an empty list of
    // pieces.
    EXPECT_TRUE(ComplexSlicer::Slice(nullptr, Stroke({{-2, 0}, {2, 0}}))->GetPolygons().empty());
}

// Carries no expected areas: how a borderline stroke is resolved is left open, and only the
// soundness of the pieces is checked.
struct DegenerateStroke {
    const char* name;
    Ring outline;
    std::vector<Ring> holes;
    Ring stroke;
};

class ComplexSlicerDegenerate
    : public geometry_tests::SliceTypeTest,
      public ::testing::WithParamInterface<std::tuple<DegenerateStroke, SliceType>> {};

// Bad or borderline input: an empty result or sound pieces, never a crash.
TEST_P(ComplexSlicerDegenerate, GivesNothingOrSoundPieces) {
    const DegenerateStroke& c = std::get<0>(GetParam());
    complexSliceType = std::get<1>(GetParam());
    Polygon2DPtr polygon = MakePolygon(c.outline, c.holes);
    Slice2DPtr result = ComplexSlicer::Slice(polygon, Stroke(c.stroke));
    // An empty list passes as well. TinyCorner is the tightest row: the corner it cuts off is
    // 0.0005 wide, less than the 0.001 by which cut ends step into the material.
    EXPECT_EQ(CheckShapes(result->GetPolygons()), "");
}

// Comparisons such as less-than are false for NaN, so a bounds test alone may not stop such a
// coordinate; infinity compares normally but yields NaN when subtracted from itself.
const double kNaN = std::nan("");
const double kInf = INFINITY;

// Combine pairs every stroke with every slice type, 18 x 3 = 54 tests, so a new row is run under
// all three.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ComplexSlicerDegenerate,
    ::testing::Combine(
        ::testing::Values(
            DegenerateStroke{"EmptyOutline", {}, {}, {{-2, 0}, {2, 0}}},
            DegenerateStroke{"OnePoint", {{0, 0}}, {}, {{-2, 0}, {2, 0}}},
            DegenerateStroke{"TwoPoints", {{0, -1}, {0, 1}}, {}, {{-2, 0}, {2, 0}}},
            DegenerateStroke{"NaNOutline", {{-1, -1}, {kNaN, -1}, {1, 1}, {-1, 1}}, {}, {{-2, 0}, {2, 0}}},
            DegenerateStroke{"InfiniteStroke", kSquare, {}, {{-kInf, 0}, {0, 0.5}, {kInf, 0}}},
            DegenerateStroke{"NaNStroke", kSquare, {}, {{-2, 0}, {0, kNaN}, {2, 0}}},
            DegenerateStroke{
                "ZeroLengthSegments", kSquare, {}, {{-2, 0}, {-2, 0}, {0, 0.5}, {0, 0.5}, {2, 0}}},
            DegenerateStroke{"AllOnePoint", kSquare, {}, {{0, 0}, {0, 0}, {0, 0}}},
            DegenerateStroke{"AlongAnEdge", kSquare, {}, {{-2, 1}, {0, 1}, {2, 1}}},
            DegenerateStroke{"ThroughTwoCorners", kSquare, {}, {{-2, -2}, {0, 0}, {2, 2}}},
            DegenerateStroke{"ThroughACornerAndAnEdge", kSquare, {}, {{-3, 2}, {0, 0.5}, {3, -1}}},
            DegenerateStroke{"ThroughAHoleCorner", kSquare4, {kHole}, {{-5, -5}, {0, 0}, {5, 5}}},
            DegenerateStroke{"AlongAHoleEdge", kSquare4, {kHole}, {{-5, 1}, {0, 1}, {5, 1}}},
            DegenerateStroke{"BackAndForth", kSquare4, {kHole}, {{-5, 0}, {0, 0}, {-5, 0}, {0, 0}, {5, 0}}},
            DegenerateStroke{"Zigzag", kSquare, {}, {{-2, 0}, {2, 0.1}, {-2, 0.2}, {2, 0.3}, {-2, 0.4}}},
            DegenerateStroke{"TinyCorner", kSquare, {}, {{0.9995, 2}, {0.9995, 0.9995}, {2, 0.9995}}},
            DegenerateStroke{"EmptyHole", kSquare4, {{}}, {{-5, 0}, {5, 0}}},
            DegenerateStroke{"TwoPointHole", kSquare4, {{{0, -1}, {0, 1}}}, {{-5, 0}, {5, 0}}}),
        ::testing::Values(SliceType::Regular, SliceType::CutInside, SliceType::KeepHolePieces)),
    [](const auto& info) {
        // The type has to be part of the name, since each stroke occurs three times and gtest
        // needs names unique within the suite.
        return std::string(std::get<0>(info.param).name) + "_" +
               ::testing::PrintToString(std::get<1>(info.param));
    });

TEST_F(ComplexSlicerTest, NonFiniteCoordinatesAreRefusedWithAnError) {
    Slice2DPtr result = ComplexSlicer::Slice(MakePolygon(kSquare), Stroke({{-2, 0}, {0, kNaN}, {2, 0}}));
    EXPECT_TRUE(result->GetPolygons().empty());
    // One error for the whole call, not one for each bad coordinate or segment: the NaN point
    // belongs to both segments of this stroke.
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}
