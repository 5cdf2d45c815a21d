#include "framework/tools/shapes/PolygonAreaUtil.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Corvane::test {
namespace {

using Points = std::vector<engine::Vector2>;

struct AreaCase {
    const char* name;
    Points points;
    double area;
};

class PolygonAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PolygonAreaTest, ShoelaceArea) {
    EXPECT_DOUBLE_EQ(PolygonAreaUtil::ComputePolygonArea(GetParam().points), GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonAreaTest,
    ::testing::Values(AreaCase{"NoPoints", {}, 0.0}, AreaCase{"TwoPoints", {{0, 0}, {3, 4}}, 0.0},
                      AreaCase{"UnitSquareAnticlockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0},
                      AreaCase{"UnitSquareClockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0},
                      AreaCase{
                          "UnitSquareWithARepeatedCorner", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0},
                      AreaCase{"PointsOnALine", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0.0},
                      AreaCase{"RightTriangleAwayFromTheOrigin", {{10, 10}, {14, 10}, {10, 13}}, 6.0},
                      // An L of three unit squares, not convex.
                      AreaCase{"Concave", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0},
                      // A bow tie: the two lobes wind opposite ways and cancel.
                      AreaCase{"SelfIntersectingNetArea", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The terms are single precision, their sum double: the terms 2^25 and -1
// of this long triangle sum to 2^25 - 1, which a float would round to 2^25.
TEST(PolygonAreaUtilTest, SumsTheTermsInDoublePrecision) {
    const Points sliver{{33554432.0f, 0}, {0, 1}, {1, 0}};
    EXPECT_DOUBLE_EQ(PolygonAreaUtil::ComputePolygonArea(sliver), 16777215.5);
}

}  // namespace
}  // namespace Corvane::test
