// Convex decomposition of polygons with holes: the parts cover the shape
// exactly, each is convex with at most 8 corners, and bad input never
// produces a part Box2D would refuse.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/EarClipping.h"
#include "engine/physics2d/ConvexParts.h"
#include "tests/support/CaseNames.h"

using engine::ConvexParts;
using engine::EarClipping;
using P = glm::dvec2;

namespace {

using test_support::operator<<;

// Corners run counter-clockwise from angle 0, and the first is not repeated at the end. For n = 4
// and r = 1 they lie at 0, 90, 180 and 270 degrees.
std::vector<P> Circle(int n, double r, P c = {0, 0}) {
    std::vector<P> out;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        out.push_back(c + P(std::cos(a) * r, std::sin(a) * r));
    }
    return out;
}

// Counter-clockwise as long as x0 < x1 and y0 < y1.
std::vector<P> Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// SignedArea2 gives twice the area with a sign for the winding, so it is halved and made positive.
// Outlines and holes may therefore run either way round.
double Area(const std::vector<P>& ring) {
    return std::fabs(EarClipping::SignedArea2(ring)) * 0.5;
}

// A failed ASSERT leaves only this helper, so the calling test goes on with its next check. An
// empty list passes.
void ExpectBox2DSafe(const std::vector<ConvexParts::Part>& parts) {
    for (const auto& part : parts) {
        ASSERT_GE(part.size(), 3u);
        ASSERT_LE(part.size(), 8u);
        EXPECT_GT(EarClipping::SignedArea2(part), 0.0);  // counter-clockwise
        for (size_t i = 0; i < part.size(); ++i) {
            const P& a = part[i];
            const P& b = part[(i + 1) % part.size()];
            const P& c = part[(i + 2) % part.size()];
            // The cross product of two edges that follow each other, positive only for a left
            // turn. Corners (0,0), (1,0), (1,1) give 1; three corners on one line give 0 and fail.
            // The indices wrap, so the turns at the last and first corners are checked too.
            EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0) << "not strictly convex";
            EXPECT_GT(glm::length(b - a), 0.005);
        }
    }
}

struct CoverCase {
    const char* name;
    std::vector<P> outline;
    std::vector<std::vector<P>> holes;
};

class ConvexCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(ConvexCover, PartsCoverTheShapeMinusItsHoles) {
    const auto& c = GetParam();
    const auto parts = ConvexParts::Decompose(c.outline, c.holes);
    ExpectBox2DSafe(parts);
    // Coverage is measured by area. For two holes side by side it is 10 x 4 - 4 - 4 = 32, and the
    // parts must add up to that within one millionth of it.
    double expected = Area(c.outline);
    for (const auto& h : c.holes) expected -= Area(h);
    double got = 0.0;
    for (const auto& p : parts) got += Area(p);
    EXPECT_NEAR(got, expected, 1e-6 * expected) << c.name;
}

// Even corners lie at radius r0 and odd ones at r1, half a point apart. Star(12, 3, 1) has 24
// corners, 15 degrees apart, and every second one is a dent.
std::vector<P> Star(int points, double r0, double r1) {
    std::vector<P> out;
    for (int i = 0; i < points * 2; ++i) {
        const double a = M_PI * i / points;
        const double r = i % 2 ? r1 : r0;
        out.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return out;
}

std::vector<P> Comb(int teeth) {
    std::vector<P> out{{0, 0}, {2.0 * teeth, 0}};
    // Walks the top edge from right to left, and each pass cuts one notch down to y = 1. With i =
    // 5 the notch spans x = 10.5 to 11.5.
    for (int i = teeth - 1; i >= 0; --i) {
        out.push_back({2.0 * i + 1.5, 3});
        out.push_back({2.0 * i + 1.5, 1});
        out.push_back({2.0 * i + 0.5, 1});
        out.push_back({2.0 * i + 0.5, 3});
    }
    // The net effect of these steps is that the last corner, (0.5, 3), becomes (0, 3), so the
    // outline closes along the left edge.
    out.back() = {0, 3};
    out.pop_back();
    out.push_back({0, 3});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ConvexCover,
    ::testing::Values(CoverCase{"square", Rect(0, 0, 2, 2), {}},
                      CoverCase{"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {}},
                      CoverCase{"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, {}},
                      CoverCase{"40-gon", Circle(40, 3), {}}, CoverCase{"star", Star(12, 3, 1), {}},
                      CoverCase{"comb", Comb(6), {}},
                      CoverCase{"ring with a square hole", Circle(36, 3), {Rect(-1, -1, 1, 1)}},
                      CoverCase{
                          "two holes side by side", Rect(0, 0, 10, 4), {Rect(1, 1, 3, 3), Rect(6, 1, 8, 3)}},
                      CoverCase{"holes on one line",
                                Rect(0, 0, 10, 2),
                                {Rect(1, 0.5, 2, 1.5), Rect(4, 0.5, 5, 1.5), Rect(7, 0.5, 8, 1.5)}},
                      CoverCase{"hole touching nothing, clockwise outline",
                                {{0, 0}, {0, 5}, {5, 5}, {5, 0}},
                                {Circle(12, 1, {2.5, 2.5})}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "L shape"
        // becomes "L_shape". Case names must still differ after that.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Asks only that no bad part comes out. Returning no parts at all is fine for input without usable
// area.
TEST(ConvexPartsTest, DegenerateInputGivesOnlySafeParts) {
    const std::vector<std::vector<P>> inputs{
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},                          // collinear
        {{0, 0}, {0, 0}, {0, 0}},                                  // one point
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},                          // bow tie
        {{0, 0}, {1, 0}, {1, 1e-5}, {0, 1e-5}},                    // sliver
        {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}, {0, 1}},          // repeated points
        {{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 8}, {2, 4}, {0, 4}},  // spike
        {{0, 0}, {0.001, 0}, {0.002, 0.001}, {0, 0.002}},          // below the weld distance
    };
    for (const auto& in : inputs) ExpectBox2DSafe(ConvexParts::Decompose(in, {}));
    // A hole outside the outline, and one as big as the outline.
    ExpectBox2DSafe(ConvexParts::Decompose(Rect(0, 0, 1, 1), {Rect(5, 5, 6, 6)}));
    // The hole takes away the whole outline, so no area is left to cover.
    ExpectBox2DSafe(ConvexParts::Decompose(Rect(0, 0, 1, 1), {Rect(0, 0, 1, 1)}));
}

}  // namespace
