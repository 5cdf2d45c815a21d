// Gesture ends inside a sliceable object are carried just past its edge.

#include <gtest/gtest.h>

#include "slicing/gestures/Resampler2D.h"
#include "tests/slicing/SliceScene.h"

namespace slicing_tests {
namespace {

using geometry::Pair2D;
using geometry::Vector2D;
using slicing::Resampler2D;

class Resampler2DTest : public SliceSceneTest {
protected:
    void SetUp() override {
        SliceSceneTest::SetUp();
        SpriteBox("Box", {0, 0, 0}, {2, 2});  // from -1 to 1
        Frames(1);
    }
    // Each call makes a new point object, so comparing pointers shows whether the resampler kept
    // an end or replaced it.
    static geometry::Vector2DPtr P(double x, double y) { return std::make_shared<Vector2D>(x, y); }
};

// An end at -0.5 moves to the edge at -1 and 0.05 further, to -1.05. In the last case the edge is
// 0.5 away, more than the distance of 0.2, so both ends stay.
TEST_F(Resampler2DTest, PairEndsInsideAnObjectLeaveItByFiveHundredths) {
    struct Case {
        const char* name;
        double ax, ay, bx, by;
        float distance;
        double expectAx, expectBx;  // NaN: the input point object stays
    };
    const double same = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"both ends outside", -3, 0, 3, 0, 5, same, same},
        {"both ends inside", -0.5, 0, 0.5, 0, 5, -1.05, 1.05},
        {"one end inside", -3, 0, 0.5, 0, 5, same, 1.05},
        {"edge farther than the distance", -0.5, 0, 0.5, 0, 0.2, same, same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = P(c.ax, c.ay), b = P(c.bx, c.by);
        const Pair2D out = Resampler2D::GetPair(Pair2D(a, b), c.distance);
        // NaN never equals itself, so the marker has to be tested with isnan.
        if (std::isnan(c.expectAx)) {
            EXPECT_EQ(out.A, a);
        } else {
            EXPECT_NE(out.A, a);
            EXPECT_NEAR(out.A->x, c.expectAx, 1e-5);
        }
        if (std::isnan(c.expectBx)) {
            EXPECT_EQ(out.B, b);
        } else {
            EXPECT_NEAR(out.B->x, c.expectBx, 1e-5);
        }
    }
}

TEST_F(Resampler2DTest, PathGainsPointsBeyondItsEnds) {
    auto single = std::make_shared<geometry::PointList>(geometry::PointList{P(0, 0)});
    EXPECT_EQ(Resampler2D::GetPoints(single, 5), single) << "one point: the list itself";

    auto path =
        std::make_shared<geometry::PointList>(geometry::PointList{P(-0.5, 0.2), P(0, 0), P(0.5, -0.2)});
    auto out = Resampler2D::GetPoints(path, 5);
    // Three points plus one new point at either end make five, which shifts the originals to
    // indices 1 to 3.
    ASSERT_EQ(out->size(), 5u);
    EXPECT_EQ((*out)[1], (*path)[0]) << "the path's own points stay, in order";
    EXPECT_EQ((*out)[3], (*path)[2]);
    EXPECT_LT((*out)[0]->x, -1.0) << "past the left edge";
    EXPECT_GT((*out)[4]->x, 1.0) << "past the right edge";
    // The points lie on one straight line that meets the right edge at y -0.4. Going 0.05 further
    // along it ends near x 1.046, so 1.1 leaves little slack.
    EXPECT_LT((*out)[4]->x, 1.1);
}

}  // namespace
}  // namespace slicing_tests
