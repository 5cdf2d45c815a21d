#pragma once
// The exact-rule geometry tests every slicing decision rests on: segment and
// path crossings, point in outline, outline crossing and containment, bounds,
// convex hull and a few angle helpers. Only a polygon's outline is read here.

#include <cmath>

#include "engine/math/Math.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Vector2D.h"

namespace geometry {

class Polygon2D;

class Math2D {
public:
    // |d| below this (the cross product of the two directions): no crossing.
    static constexpr double kParallelThreshold = 0.0001;

    // The crossing rule on four points: segment a1-a2 against b1-b2, ends
    // included. On a crossing, (x, y) is the point computed on a1-a2.
    static bool SegmentCrossing(const Vector2D& a1, const Vector2D& a2, const Vector2D& b1,
                                const Vector2D& b2, double& x, double& y) {
        const double ax = a2.x - a1.x;
        const double ay = a2.y - a1.y;
        const double bx = b2.x - b1.x;
        const double by = b2.y - b1.y;
        const double d = by * ax - bx * ay;
        const double ox = a1.x - b1.x;
        const double oy = a1.y - b1.y;
        // The positions along b (ub) and along a (ua) are these over d.
        const double nb = ax * oy - ay * ox;
        const double na = bx * oy - by * ox;
        const Position pb = Classify(nb, d);
        const Position pa = Classify(na, d);
        // Most pairs are told apart here, without a division and without a
        // branch on which side they fall.
        if (!(std::fabs(d) >= kParallelThreshold) | (pb == Position::Outside) | (pa == Position::Outside))
            return false;
        if ((pb == Position::Unsure && !InUnit(nb / d)) || (pa == Position::Unsure && !InUnit(na / d)))
            return false;
        const double ua = na / d;
        x = a1.x + ua * ax;
        y = a1.y + ua * ay;
        return true;
    }
    static bool SegmentsCross(const Vector2D& a1, const Vector2D& a2, const Vector2D& b1,
                              const Vector2D& b2) {
        double x, y;
        return SegmentCrossing(a1, a2, b1, b2, x, y);
    }

    // A quick test that rules out, for most edges of an outline, a crossing
    // with one segment: both ends of the edge lie on the same side of the
    // segment's line by more than any rounding in SegmentCrossing (taken
    // either way round) can make up. What it does not rule out goes to
    // SegmentCrossing, so answers never change.
    class SideFilter {
    public:
        struct Side {
            double value;   // the cross product, as SegmentCrossing rounds it
            double margin;  // its share of the rounding bound
        };
        // `bound`, when given, is at least |x| + |y| of every point the
        // filter will see; the margins are then one constant.
        explicit SideFilter(const Vector2D& l1, const Vector2D& l2, double bound = -1.0)
            : x1_(l1.x), y1_(l1.y), lx_(l2.x - l1.x), ly_(l2.y - l1.y) {
            scale_ = 16.0 * 0x1p-53 * (std::fabs(lx_) + std::fabs(ly_));
            base_ = scale_ * (std::fabs(x1_) + std::fabs(y1_));
            fixed_ = bound >= 0.0;
            if (fixed_) base_ += 2.0 * scale_ * bound;
            fixedLimit_ = fixed_ ? Limit(base_) : INFINITY;
        }
        Side Of(const Vector2D& v) const {
            const double value = lx_ * (y1_ - v.y) - ly_ * (x1_ - v.x);
            return {value, fixed_ ? 0.0 : scale_ * (std::fabs(v.x) + std::fabs(v.y))};
        }
        // With a bound: +1 or -1 for a point clearly on one side, 0 near
        // the line. An edge whose ends share a side other than 0 cannot
        // cross the segment.
        int SideOf(const Vector2D& v) const {
            const double value = lx_ * (y1_ - v.y) - ly_ * (x1_ - v.x);
            return (value > fixedLimit_) - (value < -fixedLimit_);
        }
        // True when the edge from a to b cannot cross the segment.
        bool Apart(const Side& a, const Side& b) const {
            const double t = Limit(base_ + a.margin + b.margin);
            return (a.value > t && b.value > t) | (a.value < -t && b.value < -t);
        }

    private:
        // Kept clear of numbers too small to divide by; a bound that is not
        // a number rules nothing out.
        static double Limit(double bound) {
            return bound > 0x1p-960 ? bound : (bound >= 0.0 ? 0x1p-960 : INFINITY);
        }
        double x1_, y1_, lx_, ly_, scale_, base_, fixedLimit_;
        bool fixed_;
    };

    // Segment and path crossings. A pair without both ends crosses nothing.
    static bool GetBoolLineIntersectLine(const Pair2D& lineA, const Pair2D& lineB);
    static bool LineIntersectLine(const Pair2D& lineA, const Pair2D& lineB) {
        return GetBoolLineIntersectLine(lineA, lineB);
    }
    // The crossing point, computed on lineA, or null.
    static Vector2DPtr GetPointLineIntersectLine(const Pair2D& lineA, const Pair2D& lineB);
    static bool LineIntersectSlice(const Pair2D& pair, const PointList& slice);
    // Crossings of each path segment with `pair`, in path order, computed on
    // the path segment.
    static PointList GetListLineIntersectSlice(const Pair2D& pair, const PointList& slice);
    // Whether two segments of the path cross; segments sharing an end point
    // object never count.
    static bool SliceIntersectItself(const PointList& slice);

    // Outline tests.
    static bool PointInPoly(const Vector2D& point, const Polygon2D& poly);
    // The quadrant winding test on a bare outline.
    static bool PointInPoly(const Vector2D& point, const PointList& outline);
    // The same test for `count` points in one walk of the outline.
    static void PointsInPoly(const Vector2D* const* points, size_t count, const PointList& outline,
                             bool* inside);
    static bool LineIntersectPoly(const Pair2D& line, const Polygon2D& poly);
    static bool SliceIntersectPoly(const PointList& slice, const Polygon2D& poly);
    // Crossings with the outline edge by edge from the closing edge,
    // computed on `line`. `bound`, when given, is at least |x| + |y| of
    // every outline point (it only speeds the walk up).
    static PointList GetListLineIntersectPoly(const Pair2D& line, const Polygon2D& poly, double bound = -1.0);
    static bool PolyIntersectPoly(const Polygon2D& polyA, const Polygon2D& polyB);
    static bool PolyInPoly(const Polygon2D& polyA, const Polygon2D& polyB);
    static bool PolyCollidePoly(const Polygon2D& polyA, const Polygon2D& polyB);

    // Measures and shapes.
    static engine::Rect GetBounds(const Pair2D& pair);
    static engine::Rect GetBounds(const PointList& pointsList);
    // Gift wrapping; consumes `points`. Three points: the same list; fewer:
    // null. Ends with the points found so far if the walk cannot close.
    static PointListPtr GetConvexHull(const PointListPtr& points);
    static float IsAPointLeftOfVectorOrOnTheLine(const engine::Vector2& a, const engine::Vector2& b,
                                                 const engine::Vector2& p);

    // Angles, single precision.
    static float FindAngle(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2);
    static engine::Vector2 ReflectAngle(const engine::Vector2& v, float wallAngle);
    static engine::Vector3 GetPitchYawRollRad(const engine::Quaternion& rotation);
    static engine::Vector3 GetPitchYawRollDeg(const engine::Quaternion& rotation);

    class Math2DAngles {
    public:
        static float FindAngle(const engine::Vector2& p0, const engine::Vector2& p1,
                               const engine::Vector2& p2) {
            return Math2D::FindAngle(p0, p1, p2);
        }
        static engine::Vector2 ReflectAngle(const engine::Vector2& v, float wallAngle) {
            return Math2D::ReflectAngle(v, wallAngle);
        }
    };

    // Contact of segments and outlines with a circle.
    class Math2DCircle {
    public:
        static bool IntersectLine(const Pair2D& line, const Vector2D& circle, float radius);
        static bool IntersectPolygon(const Polygon2D& poly, const Vector2D& circle, float radius);
        static bool IntersectSlice(const PointList& points, const Vector2D& circle, float radius);
    };

private:
    enum class Position { Outside, Inside, Unsure };
    static bool InUnit(double q) { return q >= 0.0 && q <= 1.0; }
    // Where n / d, as rounded, falls against [0, 1], told from signs and
    // magnitudes alone; Unsure where only the division can tell (n tiny
    // beside d, |n| within a few units in the last place of |d|, d infinite
    // or NaN). The cases it decides get the division's own answer.
    static Position Classify(double n, double d) {
        const double an = std::fabs(n);
        const double ad = std::fabs(d);
        const bool opposite = (n != 0.0) & ((n < 0.0) != (d < 0.0));
        const bool finite = ad < INFINITY;
        const bool below = finite & opposite & (an >= ad * 0x1p-1000);  // too large to round to -0
        const bool above = finite & !opposite & (an > ad * (1.0 + 0x1p-50));
        const bool inside = finite & !opposite & (an <= ad);
        return (below | above) ? Position::Outside : (inside ? Position::Inside : Position::Unsure);
    }
};

}  // namespace geometry
