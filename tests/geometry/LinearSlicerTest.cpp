// The straight slice on hand-drawn shapes: the cases of the knife.

#include <cmath>

#include <gtest/gtest.h>

#include "SliceChecks.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/linear/LinearSlicer.h"
#include "geometry/linear/LinearSlicerHoleEntry.h"
#include "geometry/linear/LinearSlicerHoles.h"
#include "geometry/linear/LinearSlicerPlain.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using geometry_tests::CheckPieces;
using test_support::MakePolygon;
using test_support::Ring;

using test_support::operator<<;

namespace {

// Area 4. A cut at y = 0 gives 2 and 2, a cut at y = 0.5 gives 3 and 1.
const Ring kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // counter-clockwise
// Area 64, the base of the expected sums. A 2 by 2 hole leaves 60, so a cut at y = 2 above it
// splits that into 8 * 2 = 16 and 48 - 4 = 44.
const Ring kSquare4 = {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};
// Area 7: a base of height 1 under two arms of width 1. A line at y = 2 meets the outline at x =
// 0, 1, 2 and 3, takes a tip of area 1 off each arm and leaves 5.
const Ring kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// Both ends are new objects on each call, so no two segments share a point and a test can build
// one inline.
Pair2D Segment(double ax, double ay, double bx, double by) {
    return Pair2D(std::make_shared<Vector2D>(ax, ay), std::make_shared<Vector2D>(bx, by));
}

class LinearSlicerTest : public test_support::EngineTest {};

}  // namespace

// One row of the table of successful cuts. The segment runs from (ax, ay) to (bx, by).
struct SliceCase {
    const char* name;
    Ring outline;
    std::vector<Ring> holes;
    double ax, ay, bx, by;
    std::vector<double> pieceAreas;  // in result order
    // Read with the index of pieceAreas, so it needs at least as many entries as that list.
    std::vector<size_t> pieceHoles;  // hole count of each piece
    // Crossings with the outline and the holes together. ThroughTheHole meets x = -4, -1, 1 and 4,
    // which makes 4.
    size_t collisions;
    // Cut lines, one for each stretch of material between two crossings, so half the collisions in
    // this table. ThroughTheHole cuts from -4 to -1 and from 1 to 4, which makes 2.
    size_t slices;
};

class LinearSlicerCases : public test_support::EngineTest, public ::testing::WithParamInterface<SliceCase> {};

// Checks the number, order, area and hole count of the pieces first, then the records of the cut,
// then the pieces as a whole through CheckPieces.
TEST_P(LinearSlicerCases, GivesThePiecesInOrder) {
    const SliceCase& c = GetParam();
    Polygon2DPtr polygon = MakePolygon(c.outline, c.holes);
    // Measured before the slice, because Slice normalises the polygon it is given in place. The
    // value is net of holes and serves CheckPieces as the reference for the pieces.
    const double area = polygon->GetArea();
    Slice2DPtr result = LinearSlicer::Slice(polygon, Segment(c.ax, c.ay, c.bx, c.by));

    // Has to be an ASSERT: the loop below indexes the pieces by the expected count and would run
    // past the end of a shorter result.
    ASSERT_EQ(result->GetPolygons().size(), c.pieceAreas.size());
    for (size_t i = 0; i < c.pieceAreas.size(); ++i) {
        EXPECT_NEAR(result->GetPolygons()[i]->GetArea(), c.pieceAreas[i], 1e-6) << "piece " << i;
        EXPECT_EQ(result->GetPolygons()[i]->holes->size(), c.pieceHoles[i]) << "piece " << i;
    }
    EXPECT_EQ(result->GetCollisions().size(), c.collisions);
    EXPECT_EQ(result->slices.size(), c.slices);
    EXPECT_EQ(result->sliceType, Slice2DType::Linear);
    // An empty string means no complaint. Comparing with "" instead of testing a flag puts the
    // complaint itself into the failure output.
    EXPECT_EQ(CheckPieces(*result, area), "");
}

// Pieces come in the Part's order: a cut piece is replaced by its parts at
// the end of the list, the first part being the side holding the outline's
// last point after normalisation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LinearSlicerCases,
    ::testing::Values(
        SliceCase{"SquareCrossedOnce", kSquare, {}, -2, 0, 2, 0, {2, 2}, {0, 0}, 2, 1},
        SliceCase{"SquareCrossedOffCentre", kSquare, {}, -2, 0.5, 2, 0.5, {3, 1}, {0, 0}, 2, 1},
        SliceCase{"UThroughBothArms", kU, {}, -1, 2, 4, 2, {1, 5, 1}, {0, 0, 0}, 4, 2},
        SliceCase{"HoleBesideTheCut",
                  kSquare4,
                  {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
                  -5,
                  2,
                  5,
                  2,
                  {44, 16},
                  {1, 0},
                  2,
                  1},
        // Touching holes are held by no piece through PolyInPoly; they go to
        // the piece around them all the same.
        SliceCase{"HoleTouchingTheOutline",
                  kSquare4,
                  {{{-1, -4}, {1, -4}, {1, -2}, {-1, -2}}},
                  -5,
                  2,
                  5,
                  2,
                  {44, 16},
                  {1, 0},
                  2,
                  1},
        SliceCase{"HolesSharingAnEdge",
                  kSquare4,
                  {{{-2, -1}, {0, -1}, {0, 1}, {-2, 1}}, {{0, -1}, {2, -1}, {2, 1}, {0, 1}}},
                  -5,
                  2,
                  5,
                  2,
                  {40, 16},
                  {2, 0},
                  2,
                  1},
        SliceCase{"ThroughTheHole",
                  kSquare4,
                  {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
                  -5,
                  0,
                  5,
                  0,
                  {30, 30},
                  {0, 0},
                  4,
                  2},
        SliceCase{
            "IntoTheHole", kSquare4, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, -5, 0, 0, 0, {60}, {0}, 2, 1},
        SliceCase{"JoiningTwoHoles",
                  kSquare4,
                  {{{-3, -1}, {-1, -1}, {-1, 1}, {-3, 1}},
                   {{1, -1}, {3, -1}, {3, 1}, {1, 1}},
                   {{-1, 2}, {1, 2}, {1, 3}, {-1, 3}}},
                  -2,
                  0,
                  2,
                  0,
                  {54},
                  {2},
                  2,
                  1},
        SliceCase{"OutsideToOutsideThroughTwoHoles",
                  kSquare4,
                  {{{-3, -1}, {-1, -1}, {-1, 1}, {-3, 1}}, {{1, -1}, {3, -1}, {3, 1}, {1, 1}}},
                  -5,
                  0,
                  5,
                  0,
                  {28, 28},
                  {0, 0},
                  6,
                  3}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins identity, not just position: the points are compared as pointers, so a piece built from
// copies with equal coordinates would fail.
TEST_F(LinearSlicerTest, SquareCrossedOncePiecesShareTheInputPointsAndCrossings) {
    Polygon2DPtr square = MakePolygon(kSquare);
    const PointList input = *square->points;
    // The square is turned clockwise in place by this call, so the indexes into square->points
    // below refer to the new order, not to the order of kSquare.
    Slice2DPtr result = LinearSlicer::Slice(square, Segment(-2, 0, 2, 0));
    ASSERT_EQ(result->GetPolygons().size(), 2u);

    // Normalised to (-1, 1), (1, 1), (1, -1), (-1, -1): the first piece holds
    // the last point, the bottom.
    const PointList& bottom = *result->GetPolygons()[0]->points;
    const PointList& top = *result->GetPolygons()[1]->points;
    ASSERT_EQ(bottom.size(), 4u);
    ASSERT_EQ(top.size(), 4u);
    // The bottom piece is left crossing, right crossing, (1, -1), (-1, -1), so the input points 2
    // and 3 keep their indexes here.
    EXPECT_EQ(bottom[2], square->points->at(2));
    EXPECT_EQ(bottom[3], square->points->at(3));
    // The top piece is left crossing, (-1, 1), (1, 1), right crossing, so the input points 0 and 1
    // move up by one.
    EXPECT_EQ(top[1], square->points->at(0));
    EXPECT_EQ(top[2], square->points->at(1));
    // One crossing object in both pieces.
    EXPECT_EQ(bottom[0], top[0]);
    // The right crossing stands second in the bottom piece and last in the top one, since both
    // pieces run clockwise and pass the cut in opposite directions.
    EXPECT_EQ(bottom[1], top[3]);

    // The collisions are the crossings; the cut line is them moved apart.
    const PointList& collisions = result->GetCollisions();
    ASSERT_EQ(collisions.size(), 2u);
    EXPECT_NEAR(collisions[0]->x, -1.0, 1e-12);
    EXPECT_NEAR(collisions[1]->x, 1.0, 1e-12);
    ASSERT_EQ(result->slices.size(), 1u);
    ASSERT_EQ(result->slices[0]->size(), 2u);
    // The float constant widened to double differs from the double 0.0001 by about 2.5e-12. That
    // is more than the tolerance of 1e-12 below, so writing 0.0001 here would make the checks
    // fail.
    const double precision = static_cast<double>(0.0001f);
    // The ends of the cut line lie outside the square, at about -1.0001 and 1.0001, while the
    // collisions stay exactly on the edges.
    EXPECT_NEAR(result->slices[0]->at(0)->x, -1.0 - precision, 1e-12);
    EXPECT_NEAR(result->slices[0]->at(1)->x, 1.0 + precision, 1e-12);
    ASSERT_EQ(result->slice.size(), 2u);
}

// The order matters here, not just the count: crossings must be sorted from the start of the
// segment to its end, whatever order the outline's edges come in.
TEST_F(LinearSlicerTest, UShapeCollisionsRunAlongTheSegment) {
    Slice2DPtr result = LinearSlicer::Slice(MakePolygon(kU), Segment(-1, 2, 4, 2));
    const PointList& collisions = result->GetCollisions();
    ASSERT_EQ(collisions.size(), 4u);
    // The arms are bounded by x = 0, 1, 2 and 3, so the index of a crossing is also its expected
    // x.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(collisions[i]->x, static_cast<double>(i), 1e-12);
}

TEST_F(LinearSlicerTest, CutIntoAHoleOpensItAlongTheCut) {
    Polygon2DPtr polygon = MakePolygon(kSquare4, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});
    // Ends at the centre of the hole, so the one stretch of material runs from the outline at x =
    // -4 to the hole at x = -1. It opens the ring but cannot part it.
    Slice2DPtr result = LinearSlicer::Slice(polygon, Segment(-5, 0, 0, 0));
    ASSERT_EQ(result->GetPolygons().size(), 1u);
    // Outline walk (crossing, 4 points, crossing), then the hole backwards.
    EXPECT_EQ(result->GetPolygons()[0]->points->size(), 12u);
    // The hole is now part of the outer boundary: 4 corners and 2 crossings from each ring give
    // the 12 points. Listing it as a hole too would subtract its area twice.
    EXPECT_TRUE(result->GetPolygons()[0]->holes->empty());
}

// The segment starts in the left hole and ends in the right one, so the material from x = -1 to 1
// is cut and the two holes become one.
TEST_F(LinearSlicerTest, CutJoiningTwoHolesKeepsTheOutlineList) {
    Polygon2DPtr polygon = MakePolygon(kSquare4, {{{-3, -1}, {-1, -1}, {-1, 1}, {-3, 1}},
                                                  {{-1, 2}, {1, 2}, {1, 3}, {-1, 3}},
                                                  {{1, -1}, {3, -1}, {3, 1}, {1, 1}}});
    // The upper hole, which the cut at y = 0 misses. It is fetched before the slice so that the
    // piece can be checked for holding this very object.
    const Polygon2DPtr untouched = polygon->holes->at(1);
    Slice2DPtr result = LinearSlicer::Slice(polygon, Segment(-2, 0, 2, 0));
    ASSERT_EQ(result->GetPolygons().size(), 1u);
    const Polygon2D& piece = *result->GetPolygons()[0];
    // Pointer equality: the outline is not crossed, so the piece shares the point list of the
    // input instead of owning a copy. Changing the points of one changes the other.
    EXPECT_EQ(piece.points, polygon->points);
    ASSERT_EQ(piece.holes->size(), 2u);
    EXPECT_EQ(piece.holes->at(0), untouched);
    // The joined hole comes after the untouched one. Its area is 4 + 4, as the cut between them
    // has no width.
    EXPECT_NEAR(piece.holes->at(1)->GetArea(), 8.0, 1e-9);
}

// A U-shaped hole around a tongue of material; cutting across the tongue
// from one arm of the hole to the other cuts its tip off as an island.
TEST_F(LinearSlicerTest, CutAcrossAHoleCutsTheIslandOffWithItsOwnHoles) {
    // Area 6 * 6 - 2 * 4 = 28. The tongue fills x from -1 to 1 and hangs from y = 3 down to y =
    // -1.
    const Ring uHole = {{-3, -3}, {3, -3}, {3, 3}, {1, 3}, {1, -1}, {-1, -1}, {-1, 3}, {-3, 3}};
    // Lies in the tongue below the cut at y = 1, so it has to leave with the island. Its area is
    // 0.6 * 0.4 = 0.24.
    const Ring inTip = {{-0.3, -0.6}, {0.3, -0.6}, {0.3, -0.2}, {-0.3, -0.2}};
    // Lies outside the U and away from the cut, so it has to stay with the rest.
    const Ring inCorner = {{3.3, 3.3}, {3.7, 3.3}, {3.7, 3.7}, {3.3, 3.7}};
    Polygon2DPtr polygon = MakePolygon(kSquare4, {inCorner, uHole, inTip});
    const double area = polygon->GetArea();
    // Both holes are fetched before the slice, so the checks below can tell a hole handed over
    // from one rebuilt with the same shape.
    const Polygon2DPtr tipHole = polygon->holes->at(2);
    const Polygon2DPtr cornerHole = polygon->holes->at(0);

    // Starts in the left arm of the hole and ends in the right one, crossing the tongue from x =
    // -1 to 1. Both ends lie in the same hole, unlike in the joining test.
    Slice2DPtr result = LinearSlicer::Slice(polygon, Segment(-2, 1, 2, 1));
    ASSERT_EQ(result->GetPolygons().size(), 2u);
    const Polygon2D& island = *result->GetPolygons()[0];
    const Polygon2D& rest = *result->GetPolygons()[1];
    // The tip below the cut is 2 by 2, from y = -1 to y = 1, less the small hole in it.
    EXPECT_NEAR(island.GetArea(), 4.0 - 0.24, 1e-9);
    ASSERT_EQ(island.holes->size(), 1u);
    EXPECT_EQ(island.holes->at(0), tipHole);

    EXPECT_EQ(rest.points, polygon->points);
    ASSERT_EQ(rest.holes->size(), 2u);
    // 28 for the U plus 4 for the tip. The changed hole stands first here, whereas joining two
    // holes puts the new one last.
    EXPECT_NEAR(rest.holes->at(0)->GetArea(), 32.0, 1e-9);  // the hole and the tip
    EXPECT_EQ(rest.holes->at(1), cornerHole);
    EXPECT_EQ(CheckPieces(*result, area), "");
}

// One row of the table of slices that give no pieces. The collisions can still be 2: the crossings
// are reported even if the part between them is then refused.
struct RefusalCase {
    const char* name;
    Ring outline;
    std::vector<Ring> holes;
    double ax, ay, bx, by;
    size_t collisions;
    // Dereferenced by the test, so a row without a warning needs "" and not a null pointer.
    const char* warning;  // fragment of the warning, or empty
};

class LinearSlicerRefusals : public test_support::EngineTest,
                             public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LinearSlicerRefusals, CutNothing) {
    const RefusalCase& c = GetParam();
    Polygon2DPtr polygon = MakePolygon(c.outline, c.holes);
    Slice2DPtr result = LinearSlicer::Slice(polygon, Segment(c.ax, c.ay, c.bx, c.by));
    // A refusal is a result object with no pieces, not a null pointer, so callers can test the
    // list directly.
    EXPECT_TRUE(result->GetPolygons().empty());
    EXPECT_EQ(result->GetCollisions().size(), c.collisions);
    EXPECT_TRUE(result->slices.empty());
    if (*c.warning) {
        EXPECT_TRUE(log().Contains(c.warning)) << "expected a warning with: " << c.warning;
    } else {
        // An empty fragment asks for silence: a slice that simply misses, or ends in the material,
        // must log no warning at all.
        EXPECT_EQ(log().Count(engine::LogType::Warning), 0);
    }
    // Normalised all the same.
    EXPECT_TRUE(polygon->IsClockwise());
}

// PartTooShort is 0.00079 long. The three rows after it have parts of about 0.001, for example y =
// 0 to 0.001 in IntoASmallHole and y = 0.051 to 0.052 in BetweenSmallHoles. They pass the length
// check and so reach the later refusals, each with its own warning.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LinearSlicerRefusals,
    ::testing::Values(
        RefusalCase{"FarAway", kSquare, {}, 5, 5, 6, 6, 0, ""},
        RefusalCase{"BoundsOnlyTouch", kSquare, {}, 1, -2, 1, 2, 0, ""},
        RefusalCase{"AlongTheTopEdge", kSquare, {}, -2, 1, 2, 1, 0, ""},
        RefusalCase{"EndsInsideTheMaterial", kSquare, {}, -2, 0, 0, 0, 0, ""},
        RefusalCase{"StartsAndEndsInside", kSquare, {}, -0.5, 0, 0.5, 0, 0, ""},
        RefusalCase{"ZeroLength", kSquare, {}, 0, 0, 0, 0, 0, ""},
        RefusalCase{
            "PartTooShort", {{0, -1}, {0.00079, -1}, {0.00079, 1}, {0, 1}}, {}, -1, 0, 1, 0, 2, "too short"},
        // The short part crosses the shallow edge of a notch
        // in the hole at |d| < 0.0001: one crossing only.
        RefusalCase{"IslandPartMeetsTheHoleOnce",
                    {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},
                    {{{-3, 3}, {-3, -0.01}, {-1, -0.01}, {0, 1e-5}, {0.01, -1}, {3, -1}, {3, 3}}},
                    -2,
                    0,
                    0.5,
                    0,
                    2,
                    "twice"},
        // Parts too short to cross the small holes' edges
        // (|d| < 0.0001), though the whole slice crosses them.
        RefusalCase{"IntoASmallHole",
                    {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                    {{{4.99, 0.001}, {5.04, 0.001}, {5.04, 0.051}, {4.99, 0.051}}},
                    5,
                    -1,
                    5,
                    0.02,
                    2,
                    "outline and the hole"},
        RefusalCase{"BetweenSmallHoles",
                    {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                    {{{4.99, 0.001}, {5.04, 0.001}, {5.04, 0.051}, {4.99, 0.051}},
                     {{4.99, 0.052}, {5.04, 0.052}, {5.04, 0.102}, {4.99, 0.102}}},
                    5,
                    0.02,
                    5,
                    0.08,
                    2,
                    "both holes"},
        RefusalCase{
            "InsideOneHole", kSquare4, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, -0.5, 0, 0.5, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of PartTooShort: 0.00081 is cut and 0.00079 is not, so the two tests hold the
// limit between these widths.
TEST_F(LinearSlicerTest, PartJustLongEnoughCuts) {
    Polygon2DPtr sliver = MakePolygon({{0, -1}, {0.00081, -1}, {0.00081, 1}, {0, 1}});
    EXPECT_EQ(LinearSlicer::Slice(sliver, Segment(-1, 0, 1, 0))->GetPolygons().size(), 2u);
}

// The same refused slice runs twice, with the switch off and then on, so the switch is the one
// thing that differs.
TEST_F(LinearSlicerTest, WarningsFollowTheSwitch) {
    const Ring sliver = {{0, -1}, {0.0005, -1}, {0.0005, 1}, {0, 1}};
    Dezera2RStaticFlag::debugWarnings = false;
    LinearSlicer::Slice(MakePolygon(sliver), Segment(-1, 0, 1, 0));
    // The flag is static and outlives this test. It is turned back on right after the slice, both
    // for the second half and for tests that run later in the same process.
    Dezera2RStaticFlag::debugWarnings = true;
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0);
    LinearSlicer::Slice(MakePolygon(sliver), Segment(-1, 0, 1, 0));
    // The log is not cleared in between, so this count covers both slices: none from the first and
    // one from the second.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1);
}

// The three cases on their own, with parts that SlicePair would not hand
// them.
TEST_F(LinearSlicerTest, CaseRoutinesRefuseWhatTheyCannotCut) {
    Polygon2DPtr holed = MakePolygon(kSquare4, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});
    // The routines are called directly here, so the polygon has to be normalised by hand;
    // elsewhere LinearSlicer::Slice does it.
    holed->Normalize();
    // Plain: a part that crosses a hole.
    EXPECT_TRUE(LinearSlicerPlain::Slice(*holed, Segment(-5, 0, 5, 0))->GetPolygons().empty());
    EXPECT_TRUE(log().Contains("crosses a hole"));
    // Two holes that are one.
    const Polygon2DPtr hole = holed->holes->at(0);
    // The same hole is passed twice. Joining a hole to itself is the island case and does not
    // belong to this routine.
    EXPECT_TRUE(LinearSlicerHoles::Slice(*holed, Segment(0, 0, 0, 5), hole, hole)->GetPolygons().empty());
    EXPECT_TRUE(log().Contains("two different holes"));
    // Hole entry with both ends in the material.
    EXPECT_TRUE(
        LinearSlicerHoleEntry::Slice(*holed, Segment(2, 2, 3, 3), hole, nullptr)->GetPolygons().empty());
    // Two warnings after three refusals: the hole entry with both ends in the material, outside
    // the hole, is refused silently.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2);
}

TEST_F(LinearSlicerTest, AWalkThatCountsThreeCrossingsCutsNothing) {
    // Through the corner (-1, 1), where both edges meet the segment, and out
    // through the right edge.
    Polygon2DPtr square = MakePolygon(kSquare);
    // Needed because the plain routine is called without LinearSlicer::Slice. The corner is then
    // the first point of the list, between the last edge and the first.
    square->Normalize();
    // The line falls by 1 for every 2 in x: it passes (-1, 1) and leaves at (1, 0). The corner
    // counts once for each of its two edges, the exit once, and three crossings cannot be paired
    // into a cut.
    EXPECT_TRUE(LinearSlicerPlain::Slice(*square, Segment(-3, 2, 3, -1))->GetPolygons().empty());
}

// Has no expected values, because a row may validly end either in no pieces or in sound ones.
struct DegenerateCase {
    const char* name;
    Ring outline;
    std::vector<Ring> holes;
    double ax, ay, bx, by;
};

class LinearSlicerDegenerate : public test_support::EngineTest,
                               public ::testing::WithParamInterface<DegenerateCase> {};

// Bad or borderline input: an empty result or a sound one, never a crash.
TEST_P(LinearSlicerDegenerate, GivesNothingOrSoundPieces) {
    const DegenerateCase& c = GetParam();
    Polygon2DPtr polygon = MakePolygon(c.outline, c.holes);
    const double area = polygon->GetArea();
    Slice2DPtr result = LinearSlicer::Slice(polygon, Segment(c.ax, c.ay, c.bx, c.by));
    // An empty result passes as it is. For these rows the test does not fix which outcome occurs,
    // so a change from cutting to refusing goes unnoticed here.
    if (!result->GetPolygons().empty()) {
        EXPECT_EQ(CheckPieces(*result, area), "");
    }
}

const double kNaN = std::nan("");
const double kInf = INFINITY;

// The rows cover outlines with too few or collinear points, repeated points, lines through corners
// or along edges, and holes with fewer than three points. ThroughACornerAndAnEdge is the
// three-crossing line from the test above, this time sent through LinearSlicer::Slice.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LinearSlicerDegenerate,
    ::testing::Values(
        DegenerateCase{"EmptyOutline", {}, {}, -2, 0, 2, 0},
        DegenerateCase{"OnePoint", {{0, 0}}, {}, -2, 0, 2, 0},
        DegenerateCase{"TwoPoints", {{0, -1}, {0, 1}}, {}, -2, 0, 2, 0},
        DegenerateCase{"CollinearPoints", {{0, 0}, {1, 1}, {2, 2}}, {}, 0, 2, 2, 0},
        DegenerateCase{"ThroughTwoCorners", kSquare, {}, -2, -2, 2, 2},
        DegenerateCase{"ThroughACornerAndAnEdge", kSquare, {}, -3, 2, 3, -1},
        DegenerateCase{"DiamondThroughTwoCorners", {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, {}, -2, 0, 2, 0},
        DegenerateCase{"AlongASlantedEdge", {{0, 0}, {2, 2}, {4, 0}}, {}, -1, -1, 3, 3},
        DegenerateCase{"ThroughAHoleCorner", kSquare4, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, -5, -5, 5, 5},
        DegenerateCase{"AlongAHoleEdge", kSquare4, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, -5, 1, 5, 1},
        DegenerateCase{
            "DuplicatePoints", {{-1, -1}, {1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, 1}}, {}, -2, 0, 2, 0},
        DegenerateCase{"EmptyHole", kSquare4, {{}}, -5, 0, 5, 0},
        DegenerateCase{"TwoPointHole", kSquare4, {{{0, -1}, {0, 1}}}, -5, 0, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinearSlicerTest, NonFiniteCoordinatesAreRefusedWithAnError) {
    // Two rows spoil the outline and two the segment, with NaN and infinity in each place. The
    // infinite segment would run straight through the square, so it must be refused for its ends
    // and not for missing.
    const std::vector<std::pair<Ring, Pair2D>> inputs = {
        {{{-1, -1}, {kNaN, -1}, {1, 1}, {-1, 1}}, Segment(-2, 0, 2, 0)},
        {{{-1, -1}, {1, -1}, {1, kInf}, {-1, 1}}, Segment(-2, 0, 2, 0)},
        {kSquare, Segment(-2, kNaN, 2, 0)},
        {kSquare, Segment(-kInf, 0, kInf, 0)},
    };
    for (const auto& [outline, segment] : inputs) {
        // Without this the errors would add up over the inputs, and the count of 1 below would
        // fail from the second row on.
        log().Clear();
        Slice2DPtr result = LinearSlicer::Slice(MakePolygon(outline), segment);
        EXPECT_TRUE(result->GetPolygons().empty());
        EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    }
    // The cut at y = 2 passes above the finite corners of the hole and would split the plain
    // square, yet one bad hole coordinate is enough to give no pieces.
    Slice2DPtr holeResult = LinearSlicer::Slice(
        MakePolygon(kSquare4, {{{-1, -1}, {1, -1}, {kNaN, 1}, {-1, 1}}}), Segment(-5, 2, 5, 2));
    EXPECT_TRUE(holeResult->GetPolygons().empty());
}

// Covers a segment without ends and a null polygon. Both must come back as a result that can be
// read, still marked Linear in the first case.
TEST_F(LinearSlicerTest, MissingInputGivesAnEmptyResult) {
    Slice2DPtr noEnds = LinearSlicer::Slice(MakePolygon(kSquare), Pair2D());
    EXPECT_TRUE(noEnds->GetPolygons().empty());
    EXPECT_TRUE(noEnds->slice.empty());
    EXPECT_EQ(noEnds->sliceType, Slice2DType::Linear);
    EXPECT_TRUE(LinearSlicer::Slice(nullptr, Segment(-2, 0, 2, 0))->GetPolygons().empty());
}
