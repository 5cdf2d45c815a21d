// The exact-rule geometry tests.

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using test_support::MakePoints;
using test_support::MakePolygon;
using test_support::Ring;

using test_support::operator<<;

namespace {

class Math2DTest : public test_support::EngineTest {};

Pair2D Segment(double ax, double ay, double bx, double by) {
    return Pair2D(std::make_shared<Vector2D>(ax, ay), std::make_shared<Vector2D>(bx, by));
}

// Side 2, centred on the origin and counter-clockwise with y up, so the point cases at 1 and -1
// fall exactly on its edges and corners.
const Ring kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

}  // namespace

// Two segments, a1 to a2 and b1 to b2, with the one answer that every crossing function has to
// give for them.
struct CrossingCase {
    const char* name;
    double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
    bool cross;
};

class SegmentCrossingCases : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(SegmentCrossingCases, FollowTheRule) {
    const CrossingCase& c = GetParam();
    const Pair2D a = Segment(c.a1x, c.a1y, c.a2x, c.a2y);
    const Pair2D b = Segment(c.b1x, c.b1y, c.b2x, c.b2y);
    // The second call swaps the segments, so the rule has to be symmetric, and the third must
    // return a point exactly when the other two say true.
    EXPECT_EQ(Math2D::GetBoolLineIntersectLine(a, b), c.cross);
    EXPECT_EQ(Math2D::LineIntersectLine(b, a), c.cross);
    EXPECT_EQ(Math2D::GetPointLineIntersectLine(a, b) != nullptr, c.cross);
}

// Sharing an end or touching in the middle counts as crossing. Parallel segments do not cross,
// even when they overlap as the collinear pair does from x = 1 to x = 2. The short pair does meet
// at the origin, but the cross product of its directions is just 0.005 * 0.005 = 2.5e-5 and the
// expected answer is still no. A segment of no length crosses nothing, even one it lies on.
INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentCrossingCases,
    ::testing::Values(CrossingCase{"Cross", -1, 0, 1, 0, 0, -1, 0, 1, true},
                      CrossingCase{"MeetAtAnEnd", 0, 0, 1, 0, 1, 0, 1, 1, true},
                      CrossingCase{"TouchAtAMiddle", -1, 0, 1, 0, 0, 0, 0, 1, true},
                      CrossingCase{"Apart", -1, 0, 1, 0, 2, -1, 2, 1, false},
                      CrossingCase{"CollinearOverlapping", 0, 0, 2, 0, 1, 0, 3, 0, false},
                      CrossingCase{"Parallel", 0, 0, 2, 0, 0, 1, 2, 1, false},
                      CrossingCase{"ShortPerpendicular", -0.0025, 0, 0.0025, 0, 0, -0.0025, 0, 0.0025, false},
                      CrossingCase{"ZeroLengthOnTheOther", 0, 0, 0, 0, -1, 0, 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The segments meet near (1.593, 0.531). Swapping the arguments may round differently, hence a
// tolerance of 1e-12 and not equality.
TEST_F(Math2DTest, CrossingPointIsComputedOnTheFirstSegment) {
    const Pair2D a = Segment(0, 0, 3, 1);
    const Pair2D b = Segment(1, -1, 2.2, 2.1);
    const Vector2DPtr onA = Math2D::GetPointLineIntersectLine(a, b);
    const Vector2DPtr onB = Math2D::GetPointLineIntersectLine(b, a);
    ASSERT_TRUE(onA && onB);
    EXPECT_NEAR(onA->x, onB->x, 1e-12);
    EXPECT_NEAR(onA->y, onB->y, 1e-12);
    // A default-made pair yields a null pointer, so a caller has to test the result before reading
    // x and y.
    EXPECT_FALSE(Math2D::GetPointLineIntersectLine(Pair2D(), b));
}

struct PointCase {
    double x, y;
    bool inside;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of PointCase;
// without it a failing parameter would be printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const PointCase& c) {
    return os << "(" << c.x << ", " << c.y << ")";
}

class PointInSquare : public ::testing::TestWithParam<PointCase> {};

// Points on the right and top edges count as inside, on the left and bottom
// as outside, whichever way the outline runs.
TEST_P(PointInSquare, ByQuadrantWinding) {
    const PointCase& c = GetParam();
    Ring reversed(kSquare.rbegin(), kSquare.rend());
    EXPECT_EQ(Math2D::PointInPoly(Vector2D(c.x, c.y), *MakePolygon(kSquare)), c.inside);
    EXPECT_EQ(Math2D::PointInPoly(Vector2D(c.x, c.y), *MakePolygon(reversed)), c.inside);
}

// The corners show which edge wins: (1, 1) lies on the right and top edges and is inside, while
// (1, -1) also lies on the bottom edge and (-1, 1) on the left one, which makes both outside.
INSTANTIATE_TEST_SUITE_P(Square, PointInSquare,
                         ::testing::Values(PointCase{0, 0, true}, PointCase{1, 0, true},
                                           PointCase{0, 1, true}, PointCase{1, 1, true},
                                           PointCase{-1, 0, false}, PointCase{0, -1, false},
                                           PointCase{-1, -1, false}, PointCase{1, -1, false},
                                           PointCase{-1, 1, false}, PointCase{2, 0, false}));

TEST_F(Math2DTest, WoundTwiceCountsAsOutside) {
    // A pentagram: its centre is wound twice.
    Ring star;
    // A step of 4 * pi / 5 is 144 degrees, so the vertices come at 90, 234, 18, 162 and 306
    // degrees. Five steps add up to 720 degrees, which is two turns round the centre.
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI / 2 + i * 4 * M_PI / 5;
        star.emplace_back(std::cos(a), std::sin(a));
    }
    EXPECT_FALSE(Math2D::PointInPoly(Vector2D(0, 0), *MakePolygon(star)));
    // The top tip of the star reaches from y = 0.309 to y = 1, so this point is wound once and
    // counts as inside.
    EXPECT_TRUE(Math2D::PointInPoly(Vector2D(0, 0.8), *MakePolygon(star)));
    // A ring of two points runs out and back along one line and encloses nothing, so even a point
    // on it is outside.
    EXPECT_FALSE(Math2D::PointInPoly(Vector2D(0, 0), *MakePolygon({{-1, 0}, {1, 0}})));
}

TEST_F(Math2DTest, PathsCrossingThemselves) {
    // Neighbouring segments meet at the point they share, and that meeting must not count as a
    // crossing.
    PointListPtr zigzag = MakePoints({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    EXPECT_FALSE(Math2D::SliceIntersectItself(*zigzag));
    // The last segment, from (2, 2) to (1, -1), passes through the first one at x = 4/3, y = 0.
    PointListPtr looped = MakePoints({{0, 0}, {2, 0}, {2, 2}, {1, -1}});
    EXPECT_TRUE(Math2D::SliceIntersectItself(*looped));
    // Closed on a distinct point at the first one's place: first and last
    // segments touch; closed on the first point object itself: they share it.
    PointListPtr closed = MakePoints({{0, 0}, {2, 0}, {2, 2}, {0, 0}});
    EXPECT_TRUE(Math2D::SliceIntersectItself(*closed));
    // This swaps the pointer and leaves the coordinates as they were, so the changed answer below
    // comes from object identity alone.
    closed->back() = closed->front();
    EXPECT_FALSE(Math2D::SliceIntersectItself(*closed));
}

TEST_F(Math2DTest, OutlineTests) {
    Polygon2DPtr square = MakePolygon(kSquare);
    EXPECT_TRUE(Math2D::LineIntersectPoly(Segment(0, 0, 2, 0), *square));
    // Lying wholly inside is not an intersection: the segment has to meet an edge.
    EXPECT_FALSE(Math2D::LineIntersectPoly(Segment(0, 0, 0.5, 0), *square));
    EXPECT_FALSE(Math2D::LineIntersectPoly(Segment(0, 0, 2, 0), Polygon2D()));
    // The path starts inside; its second segment leaves through the top edge at (0.5, 1).
    EXPECT_TRUE(Math2D::SliceIntersectPoly(*MakePoints({{0, 0}, {0.5, 0.5}, {0.5, 3}}), *square));
    // The segment enters through the left side and leaves through the right one, which gives two
    // entries.
    EXPECT_EQ(Math2D::GetListLineIntersectPoly(Segment(-2, 0, 2, 0), *square).size(), 2u);

    Polygon2DPtr inner = MakePolygon({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}});
    Polygon2DPtr across = MakePolygon({{0.5, 0}, {3, 0}, {3, 0.5}});
    Polygon2DPtr away = MakePolygon({{5, 5}, {6, 5}, {6, 6}});
    // The container comes first, and swapping the arguments turns the answer round.
    EXPECT_TRUE(Math2D::PolyInPoly(*square, *inner));
    EXPECT_FALSE(Math2D::PolyInPoly(*inner, *square));
    EXPECT_TRUE(Math2D::PolyIntersectPoly(*square, *across));
    // A single point has no edge to cross with, although it lies inside the square.
    EXPECT_FALSE(Math2D::PolyIntersectPoly(*square, *MakePolygon({{0, 0}})));
    EXPECT_FALSE(Math2D::PolyIntersectPoly(Polygon2D(), *square));
    // Colliding is wider than intersecting: it holds where outlines cross, and also where one
    // polygon lies inside the other without any edges meeting.
    EXPECT_TRUE(Math2D::PolyCollidePoly(*square, *across));
    EXPECT_TRUE(Math2D::PolyCollidePoly(*inner, *square));
    EXPECT_FALSE(Math2D::PolyCollidePoly(*square, *away));
}

TEST_F(Math2DTest, Bounds) {
    // An empty list gives this fixed far-off rectangle and not a zero one, so a caller can't take
    // a zero size as the sign of no points.
    EXPECT_EQ(Math2D::GetBounds(PointList{}), (engine::Rect{1e10f, 1e10f, 2e10f, 2e10f}));
    // A rectangle is its lowest corner, then width and height: x runs from -2 to 3 and y from -1
    // to 4, which gives a size of 5 by 5 whichever end of the segment comes first.
    EXPECT_EQ(Math2D::GetBounds(Segment(3, -1, -2, 4)), (engine::Rect{-2, -1, 5, 5}));
    EXPECT_EQ(Math2D::GetBounds(*MakePoints({{1, 2}, {-1, 5}, {0, 0}})), (engine::Rect{-1, 0, 2, 5}));
}

TEST_F(Math2DTest, ConvexHullOfThreeOrFewerPoints) {
    PointListPtr three = MakePoints({{0, 0}, {1, 0}, {0, 1}});
    // Three points come back as the very same list object, while fewer points or a null list give
    // null.
    EXPECT_EQ(Math2D::GetConvexHull(three), three);
    EXPECT_EQ(Math2D::GetConvexHull(MakePoints({{0, 0}, {1, 0}})), nullptr);
    EXPECT_EQ(Math2D::GetConvexHull(nullptr), nullptr);
}

TEST_F(Math2DTest, ConvexHullRunsCounterClockwiseFromTheLeftmostPoint) {
    // The leftmost points are (0, 1) and (0, 0), and the lower one starts the hull. (1, 1) is the
    // one interior point and must be missing from the result, while (1, 0) lies on the bottom edge
    // and stays.
    PointListPtr points = MakePoints({{0, 1}, {2, 2}, {1, 1}, {2, 0}, {0, 0}, {1, 0}});
    const PointList given = *points;
    for (std::uint32_t seed = 0; seed < 8; ++seed) {  // whatever the first candidate
        engine::Random::InitState(seed);
        // A fresh list for each seed keeps one round from affecting the next. The points
        // themselves are shared, and the comparison below is by pointer, so the hull has to return
        // the input's own point objects.
        PointListPtr hull = Math2D::GetConvexHull(std::make_shared<PointList>(given));
        ASSERT_TRUE(hull);
        // Collinear points on an edge stay on the hull, in order along it.
        EXPECT_EQ(*hull, (PointList{given[4], given[5], given[3], given[1], given[0]}));
    }
}

TEST_F(Math2DTest, ConvexHullEndsOnInputThatCannotClose) {
    // Every point collinear with the start, and duplicates: the walk ends
    // with the points found so far.
    PointListPtr line = MakePoints({{2, 2}, {0, 0}, {3, 3}, {1, 1}});
    const PointList given = *line;
    PointListPtr hull = Math2D::GetConvexHull(line);
    ASSERT_TRUE(hull);
    // The walk starts at the leftmost point (0, 0) and has to end at the far end of the line, (3,
    // 3).
    EXPECT_EQ(hull->front(), given[1]);
    EXPECT_EQ(hull->back(), given[2]);
    // With four points in one place there is no direction to follow; the call just has to return,
    // and with a list.
    PointListPtr same = MakePoints({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    EXPECT_TRUE(Math2D::GetConvexHull(same));
}

TEST_F(Math2DTest, ConvexHullOfRandomCloudsHoldsEveryPoint) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int round = 0; round < 50; ++round) {
        engine::Random::InitState(static_cast<std::uint32_t>(round));
        auto cloud = std::make_shared<PointList>();
        for (int i = 0; i < 40; ++i) cloud->push_back(std::make_shared<Vector2D>(unit(rng), unit(rng)));
        // Copied before the call, so the check below covers the full cloud whatever happens to the
        // list that was passed in.
        const PointList given = *cloud;
        PointListPtr hull = Math2D::GetConvexHull(cloud);
        ASSERT_TRUE(hull);
        ASSERT_GE(hull->size(), 3u);
        const size_t n = hull->size();
        for (size_t i = 0; i < n; ++i) {
            const Vector2D& a = *hull->at(i);
            // The modulo adds the closing edge from the last hull point back to the first.
            const Vector2D& b = *hull->at((i + 1) % n);
            // The cross product is negative for a point on the right: with a = (0, 0), b = (1, 0)
            // and p = (0.5, -0.1) it is -0.1 and fails. The slack of 1e-5 lets through points that
            // are off an edge by rounding.
            for (const auto& p : given)  // everything on the left of each edge
                EXPECT_GE((b.x - a.x) * (p->y - a.y) - (b.y - a.y) * (p->x - a.x), -1e-5)
                    << "round " << round;
        }
    }
}

TEST_F(Math2DTest, Angles) {
    using engine::Vector2;
    EXPECT_GT(Math2D::IsAPointLeftOfVectorOrOnTheLine({0, 0}, {1, 0}, {0.5f, 1}), 0.0f);
    EXPECT_EQ(Math2D::IsAPointLeftOfVectorOrOnTheLine({0, 0}, {1, 0}, {3, 0}), 0.0f);
    // The middle argument is the vertex, and the arms run from it to the other two points.
    EXPECT_NEAR(Math2D::FindAngle({1, 0}, {0, 0}, {0, 1}), M_PI / 2, 1e-6);
    // The cosine is flat near a straight angle, so an error of 6e-8 in it moves the angle by about
    // 3.5e-4; the tolerance is wider here for that.
    EXPECT_NEAR(Math2D::Math2DAngles::FindAngle({1, 0}, {0, 0}, {-1, 0}), M_PI, 1e-3);
    // No NaN: a straight angle just past -1 in rounding, an arm of no length.
    EXPECT_FALSE(std::isnan(Math2D::FindAngle({0.1f, 0.3f}, {0.2f, 0.6f}, {0.3f, 0.9f})));
    EXPECT_EQ(Math2D::FindAngle({1, 1}, {1, 1}, {0, 1}), 0.0f);

    // An angle of 0 acts as a level surface: x is kept and y changes sign.
    const Vector2 bounced = Math2D::ReflectAngle({1, -1}, 0.0f);
    EXPECT_NEAR(bounced.x, 1.0f, 1e-6f);
    EXPECT_NEAR(bounced.y, 1.0f, 1e-6f);
    EXPECT_EQ(Math2D::Math2DAngles::ReflectAngle({1, -1}, 0.0f), bounced);

    const engine::Vector3 none = Math2D::GetPitchYawRollRad(engine::QuaternionIdentity());
    EXPECT_EQ(none, engine::Vector3(0.0f));
    const engine::Vector3 roll = Math2D::GetPitchYawRollDeg(engine::QuaternionEuler(0, 0, 30));
    EXPECT_NEAR(roll.z, 30.0f, 1e-3f);
    // For the quarter turn the test asks for a number, not for a particular value.
    EXPECT_FALSE(std::isnan(Math2D::GetPitchYawRollRad(engine::QuaternionEuler(0, 0, 90)).z));
}

TEST_F(Math2DTest, CircleContacts) {
    const Vector2D centre(0, 0);
    // Both ends lie outside the circle, so the hit has to come from the middle of the segment,
    // which passes at distance 0.5.
    EXPECT_TRUE(Math2D::Math2DCircle::IntersectLine(Segment(-2, 0.5, 2, 0.5), centre, 1.0f));
    EXPECT_FALSE(Math2D::Math2DCircle::IntersectLine(Segment(-2, 1, 2, 1), centre, 1.0f));  // strict
    // The endless line would go through the centre, but the segment starts at x = 3, beyond the
    // radius.
    EXPECT_FALSE(Math2D::Math2DCircle::IntersectLine(Segment(3, 0, 5, 0), centre, 1.0f));
    // A segment of no length never hits, even at the centre itself.
    EXPECT_FALSE(Math2D::Math2DCircle::IntersectLine(Segment(0, 0, 0, 0), centre, 1.0f));
    Polygon2DPtr square = MakePolygon({{2, -1}, {4, -1}, {4, 1}, {2, 1}});
    // The nearest edge, x = 2, is 2 away from the centre: a radius of 2.5 reaches it and 1.5 does
    // not.
    EXPECT_TRUE(Math2D::Math2DCircle::IntersectPolygon(*square, centre, 2.5f));
    EXPECT_FALSE(Math2D::Math2DCircle::IntersectPolygon(*square, centre, 1.5f));
    // Open path: the closing edge from (2, 1) back to (2, -1) is not there.
    EXPECT_FALSE(Math2D::Math2DCircle::IntersectSlice(*MakePoints({{2, -1}, {4, -1}, {4, 1}, {2, 1}}),
                                                      Vector2D(1.5, 0), 0.7f));
    // The closing edge is 0.5 away and within 0.7. The nearest points of the open path, (2, 1) and
    // (2, -1), are about 1.118 away, hence the opposite answer above.
    EXPECT_TRUE(Math2D::Math2DCircle::IntersectPolygon(*square, Vector2D(1.5, 0), 0.7f));
}
