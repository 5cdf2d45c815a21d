// Outlines of thick straight and free-hand cuts.

#include <gtest/gtest.h>

#include "geometry/complex/ComplexCut.h"
#include "geometry/linear/LinearCut.h"
#include "geometry/shapes/Polygon2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using test_support::MakePoints;
using test_support::Ring;

namespace {

class CutOutlineTest : public test_support::EngineTest {};

// Compares point by point from the first one, so the same outline started at another corner or run
// the other way fails. The size check leaves this helper early and keeps the loop from indexing
// past the end.
void ExpectOutline(const PointList& outline, const Ring& expected) {
    ASSERT_EQ(outline.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(outline[i]->x, expected[i].first, 1e-3) << "point " << i;
        EXPECT_NEAR(outline[i]->y, expected[i].second, 1e-3) << "point " << i;
    }
}

}  // namespace

// Each corner lies at 45 degrees from its end of the line, at a distance of size times the
// argument of GetPointsList: 0.7071 both ways for 1, 1.4142 for 2.
TEST_F(CutOutlineTest, LinearCutIsAClockwiseBandPastBothEnds) {
    const Pair2D line(std::make_shared<Vector2D>(0, 0), std::make_shared<Vector2D>(10, 0));
    const PointList outline = LinearCut::Create(line, 1.0f).GetPointsList(1.0f);
    ExpectOutline(outline, {{-0.7071, -0.7071}, {-0.7071, 0.7071}, {10.7071, 0.7071}, {10.7071, -0.7071}});
    EXPECT_TRUE(Polygon2D(std::make_shared<PointList>(outline)).IsClockwise());
    EXPECT_EQ(line.A->x, 0.0);  // corners are copies
    ExpectOutline(LinearCut::Create(line, 1.0f).GetPointsList(2.0f),
                  {{-1.4142, -1.4142}, {-1.4142, 1.4142}, {11.4142, 1.4142}, {11.4142, -1.4142}});
}

// The caps reach 1.732, the square root of 3, past each end and 1 to either side. The middle point
// of the collinear path adds no corner.
TEST_F(CutOutlineTest, ComplexCutOfTwoPointsIsItsCaps) {
    PointListPtr path = MakePoints({{0, 0}, {10, 0}});
    ExpectOutline(ComplexCut::Create(path, 1.0f).GetPointsList(1.0f),
                  {{11.732, -1}, {11.732, 1}, {-1.732, 1}, {-1.732, -1}});
    // Three collinear points: every pair of offset lines is parallel.
    ExpectOutline(ComplexCut::Create(MakePoints({{0, 0}, {5, 0}, {10, 0}}), 1.0f).GetPointsList(1.0f),
                  {{11.732, -1}, {11.732, 1}, {-1.732, 1}, {-1.732, -1}});
}

// The bend contributes the crossings of the offset lines: y = -1 with x = 11 on the outside, y = 1
// with x = 9 on the inside. The direction is opposite to that of a linear cut.
TEST_F(CutOutlineTest, ComplexCutAroundACornerRunsCounterClockwise) {
    PointListPtr path = MakePoints({{0, 0}, {10, 0}, {10, 10}});
    const PointList outline = ComplexCut::Create(path, 1.0f).GetPointsList(1.0f);
    ExpectOutline(outline, {{11, -1}, {11, 11.732}, {9, 11.732}, {9, 1}, {-1.732, 1}, {-1.732, -1}});
    EXPECT_FALSE(Polygon2D(std::make_shared<PointList>(outline)).IsClockwise());
}

// A default-constructed cut warns once, while a path with a single point gives an empty outline
// silently, so the count stays at 2.
TEST_F(CutOutlineTest, MissingInputGivesAnEmptyOutline) {
    EXPECT_TRUE(LinearCut().GetPointsList().empty());
    EXPECT_TRUE(log().Contains("LinearCut"));
    EXPECT_TRUE(ComplexCut().GetPointsList().empty());
    EXPECT_TRUE(log().Contains("ComplexCut"));
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2);
    EXPECT_TRUE(ComplexCut::Create(MakePoints({{0, 0}}), 1.0f).GetPointsList().empty());
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2);
}
