// Point slices and explosions: the chord around the point, misses, the
// target counts and the hole an explosion at a point leaves.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "geometry/linear/PointSlicer.h"
#include "tests/geometry/SliceChecks.h"
#include "tests/slicing/SettingsFixture.h"
#include "tests/support/PolygonFixtures.h"

using geometry::PointSlicer;
using geometry::Slice2DType;
using geometry::Vector2D;
using geometry_tests::CheckPieces;
using geometry_tests::MaterialArea;
using test_support::MakePolygon;
using test_support::Ring;

namespace {

// Seeds the engine's generator before each test, so explosions draw the same numbers whichever
// tests ran earlier.
class PointSlicerTest : public slicing_tests::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        engine::Random::InitState(1234);
    }
};

const Ring kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // counter-clockwise
const Ring kBigSquare = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
// Area 1: it leaves 3 of kSquare's 4 and 99 of kBigSquare's 100.
const Ring kHole = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
// A U open at the top: arms from x 0..1 and 2..3, joined below y 1.
const Ring kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

geometry::Vector2DPtr At(double x, double y) {
    return std::make_shared<Vector2D>(x, y);
}

}  // namespace

// Covers three ways to miss: in a hole, beyond the outline, and between the arms of the U, where
// (1.5, 2) is inside the bounding box but not in the material. The result still carries its type
// and the point asked for.
TEST_F(PointSlicerTest, PointOutsideTheMaterialCutsNothing) {
    struct Case {
        const char* name;
        double x, y;
    };
    for (const Case& c :
         std::vector<Case>{{"in the hole", 0, 0}, {"outside", 3, 0}, {"beside the U", 1.5, 2}}) {
        // The polygon is picked by the case's name, so renaming "beside the U" would silently test
        // the square instead.
        auto polygon =
            std::string(c.name) == "beside the U" ? MakePolygon(kU) : MakePolygon(kSquare, {kHole});
        const auto point = At(c.x, c.y);
        const auto result = PointSlicer::SliceFromPoint(polygon, point, 0.3f);
        EXPECT_EQ(result->sliceType, Slice2DType::Point) << c.name;
        EXPECT_TRUE(result->GetPolygons().empty()) << c.name;
        EXPECT_TRUE(polygon->IsClockwise()) << c.name;  // normalised all the same
        ASSERT_EQ(result->slice.size(), 1u);
        // Compares pointers: the result holds the very point passed in, not an equal copy.
        EXPECT_EQ(result->slice[0], point);
    }
}

// A rotation of pi/2 through (0.2, 0.1) gives the chord x = 0.2 from y = -1 to y = 1.
TEST_F(PointSlicerTest, ConvexPolygonIsCutInTwoAlongTheChord) {
    auto polygon = MakePolygon(kSquare);
    const auto result = PointSlicer::SliceFromPoint(polygon, At(0.2, 0.1), static_cast<float>(M_PI / 2));
    ASSERT_EQ(result->GetPolygons().size(), 2u);
    EXPECT_EQ(CheckPieces(*result, 4.0), "");
    // The crossings: first along the rotation (up), then behind it.
    ASSERT_EQ(result->GetCollisions().size(), 2u);
    EXPECT_NEAR(result->GetCollisions()[0]->x, 0.2, 1e-6);
    EXPECT_NEAR(result->GetCollisions()[0]->y, 1.0, 1e-6);
    EXPECT_NEAR(result->GetCollisions()[1]->y, -1.0, 1e-6);
    const double left = result->GetPolygons()[0]->GetArea();
    const double right = result->GetPolygons()[1]->GetArea();
    // Taking the smaller area keeps the check free of the order of the pieces: 0.8 x 2 = 1.6 on
    // the right against 1.2 x 2 = 2.4 on the left.
    EXPECT_NEAR(std::min(left, right), 0.8 * 2, 1e-3);  // the part right of x = 0.2
    // A real cut returns new polygons, whereas an explosion into one piece hands back the input
    // itself.
    for (const auto& piece : result->GetPolygons()) EXPECT_NE(piece, polygon);
}

// The line y = 2 meets the U's outline at x = 0, 1, 2 and 3, but only the crossings next to the
// point, 0 and 1, may be used. The area 7 is the 3 x 3 box less the 1 x 2 gap.
TEST_F(PointSlicerTest, OnlyTheArmAroundThePointIsCut) {
    auto polygon = MakePolygon(kU);
    const auto result = PointSlicer::SliceFromPoint(polygon, At(0.5, 2), 0.0f);
    ASSERT_EQ(result->GetPolygons().size(), 2u);
    EXPECT_EQ(CheckPieces(*result, 7.0), "");
    for (const auto& hit : result->GetCollisions()) {
        EXPECT_GE(hit->x, 0.0);
        EXPECT_LE(hit->x, 1.0);
    }
    // The top of the left arm comes off; the right arm stays whole.
    const auto& pieces = result->GetPolygons();
    const double smaller = std::min(pieces[0]->GetArea(), pieces[1]->GetArea());
    // The cut at y = 2 takes off x 0..1, y 2..3, an area of 1; a cut through both arms would give
    // three pieces.
    EXPECT_NEAR(smaller, 1.0, 1e-3);
}

// A count of 0 or less falls back to the profile's, and without a profile to 2. The target is a
// lower limit, not an exact number: a target of 5 admits 5 to 10 pieces.
TEST_F(PointSlicerTest, ExplodeTargetsItsCount) {
    struct Case {
        const char* name;
        const char* profile;  // null: no profile
        int count;
        int target;
    };
    const std::vector<Case> cases = {
        {"no profile, no count", nullptr, 0, 2},
        {"profile count", R"({"explosionSlices": 5})", 0, 5},
        {"negative count takes the profile's", R"({"explosionSlices": 4})", -3, 4},
        {"given count", R"({"explosionSlices": 5})", 7, 7},
    };
    for (const Case& c : cases) {
        // Nothing in the loop takes a profile back, so the case without one has to stay first.
        if (c.profile) ReplaceProfile(c.profile);
        auto polygon = MakePolygon(kBigSquare, {kHole});
        // Measured on a second polygon, so that the expected area does not depend on what Explode
        // does to its input.
        const double area = MaterialArea(*MakePolygon(kBigSquare, {kHole}));
        const auto result = PointSlicer::Explode(polygon, c.count);
        EXPECT_EQ(result->sliceType, Slice2DType::Explode) << c.name;
        EXPECT_TRUE(result->slice.empty()) << c.name;
        EXPECT_GE(static_cast<int>(result->GetPolygons().size()), c.target) << c.name;
        EXPECT_LE(static_cast<int>(result->GetPolygons().size()), 2 * c.target)
            << c.name;  // one pass at most doubles
        EXPECT_EQ(CheckPieces(*result, area), "") << c.name;
        EXPECT_FALSE(result->slices.empty()) << c.name;
    }
}

TEST_F(PointSlicerTest, ExplodeIntoOnePieceDrawsNoRandomNumber) {
    auto polygon = MakePolygon(kSquare);
    const auto result = PointSlicer::Explode(polygon, 1);
    ASSERT_EQ(result->GetPolygons().size(), 1u);
    EXPECT_EQ(result->GetPolygons()[0], polygon);
    // SetUp seeded with 1234, so this is the first number of that sequence only if Explode drew
    // none. It must be read before the generator is seeded again.
    const float next = engine::Random::value();
    engine::Random::InitState(1234);
    EXPECT_EQ(next, engine::Random::value());
}

TEST_F(PointSlicerTest, ExplodeByPointOpensAHoleAtThePoint) {
    // One piece asked for: no cut is tried, the hole stays all the same.
    auto kept = MakePolygon(kBigSquare);
    const auto point = At(1, 2);
    const auto untouched = PointSlicer::ExplodeByPoint(kept, point, 1);
    EXPECT_EQ(untouched->sliceType, Slice2DType::ExplodeAtPoint);
    ASSERT_EQ(untouched->GetPolygons().size(), 1u);
    // The input is changed in place: the result holds the same object, which now has the new hole.
    EXPECT_EQ(untouched->GetPolygons()[0], kept);
    ASSERT_EQ(kept->holes->size(), 1u);
    // The hole reaches 0.1 to each side of the point, so around (1, 2) its box starts at (0.9,
    // 1.9) and is 0.2 wide and high.
    const engine::Rect hole = (*kept->holes)[0]->GetBounds();
    EXPECT_NEAR(hole.xMin(), 0.9, 1e-6);
    EXPECT_NEAR(hole.yMin(), 1.9, 1e-6);
    EXPECT_NEAR(hole.width, 0.2, 1e-6);
    EXPECT_NEAR(hole.height, 0.2, 1e-6);

    auto polygon = MakePolygon(kBigSquare);
    const auto result = PointSlicer::ExplodeByPoint(polygon, At(0, 0), 6);
    EXPECT_GE(result->GetPolygons().size(), 6u);
    // The square's 100 less the opened hole of 0.2 x 0.2 = 0.04.
    EXPECT_EQ(CheckPieces(*result, 100.0 - 0.04), "");
    ASSERT_EQ(result->slice.size(), 1u);
}

// A miss returns an empty result of type ExplodeAtPoint and opens no hole; a hit returns what a
// plain Explode with count 0 would, type included.
TEST_F(PointSlicerTest, ExplodeInPointUsesTheConfiguredCount) {
    ReplaceProfile(R"({"explosionSlices": 3})");
    auto outside = MakePolygon(kSquare);
    const auto point = At(4, 4);
    const auto missed = PointSlicer::ExplodeInPoint(outside, point, 9);
    EXPECT_EQ(missed->sliceType, Slice2DType::ExplodeAtPoint);
    EXPECT_TRUE(missed->GetPolygons().empty());
    ASSERT_EQ(missed->slice.size(), 1u);
    EXPECT_EQ(missed->slice[0], point);
    EXPECT_TRUE(outside->holes->empty());

    // Inside: Explode with count 0, whatever count was passed.
    const auto inside = PointSlicer::ExplodeInPoint(MakePolygon(kBigSquare), At(0, 0), 9);
    EXPECT_EQ(inside->sliceType, Slice2DType::Explode);
    const auto pieces = inside->GetPolygons().size();
    // Restarts the sequence so that the plain explosion draws the same numbers. The miss above ran
    // on the first seeding, so it too must draw none for the two runs to match draw for draw.
    engine::Random::InitState(1234);
    EXPECT_EQ(PointSlicer::Explode(MakePolygon(kBigSquare), 0)->GetPolygons().size(), pieces);
    EXPECT_GE(pieces, 3u);
    // The profile's 3 can give at most 6 pieces when a pass no more than doubles them, so staying
    // under 9 shows the passed count was ignored.
    EXPECT_LT(pieces, 9u);
}

TEST_F(PointSlicerTest, MissingOrNonFiniteInputCutsNothing) {
    EXPECT_TRUE(PointSlicer::SliceFromPoint(nullptr, At(0, 0), 0)->GetPolygons().empty());
    EXPECT_TRUE(PointSlicer::SliceFromPoint(MakePolygon(kSquare), nullptr, 0)->GetPolygons().empty());
    EXPECT_TRUE(PointSlicer::Explode(nullptr, 3)->GetPolygons().empty());
    EXPECT_TRUE(PointSlicer::ExplodeByPoint(MakePolygon(kSquare), nullptr, 3)->GetPolygons().empty());
    // A missing polygon and a missing point share this one message, hence 4 for the four calls
    // above.
    EXPECT_EQ(log().Count("PointSlicer: no polygon"), 4);
    EXPECT_TRUE(PointSlicer::SliceFromPoint(MakePolygon(kSquare), At(0, 0), NAN)->GetPolygons().empty());
    EXPECT_TRUE(PointSlicer::SliceFromPoint(MakePolygon(kSquare), At(NAN, 0), 0)->GetPolygons().empty());
    // Counts errors over the whole test: the two non-finite calls account for both, so the
    // missing-input messages must be logged at another level.
    EXPECT_EQ(log().Count(engine::LogType::Error), 2);
}
