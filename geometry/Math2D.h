#pragma once
// The exact-rule geometry tests every slicing decision rests on: segment and
// path crossings, point in outline, outline crossing and containment, bounds,
// convex hull and a few angle helpers. Only a polygon's outline is read here.

#include <cmath>

#include "engine/math/Math.h"
#include "geometry/Pair2D.h"
#include "geometry/Vector2D.h"

namespace geometry {

class Polygon2D;

class Math2D {
public:
    // |d| below this (the cross product of the two directions): no crossing.
    static constexpr double kParallelThreshold = 0.0001;

    // The crossing rule on four points: segment a1-a2 against b1-b2, ends
    // included. On a crossing, (x, y) is the point computed on a1-a2.
    static bool SegmentCrossing(const Vector2D& a1, const Vector2D& a2, const Vector2D& b1, const Vector2D& b2,
                                double& x, double& y) {
        const double ax = a2.x - a1.x;
        const double ay = a2.y - a1.y;
        const double bx = b2.x - b1.x;
        const double by = b2.y - b1.y;
        const double d = by * ax - bx * ay;
        if (!(std::fabs(d) >= kParallelThreshold)) return false;
        const double ox = a1.x - b1.x;
        const double oy = a1.y - b1.y;
        const double ub = (ax * oy - ay * ox) / d;
        const double ua = (bx * oy - by * ox) / d;
        if (!(ub >= 0.0 && ub <= 1.0 && ua >= 0.0 && ua <= 1.0)) return false;
        x = a1.x + ua * ax;
        y = a1.y + ua * ay;
        return true;
    }
    static bool SegmentsCross(const Vector2D& a1, const Vector2D& a2, const Vector2D& b1, const Vector2D& b2) {
        double x, y;
        return SegmentCrossing(a1, a2, b1, b2, x, y);
    }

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
    static bool LineIntersectPoly(const Pair2D& line, const Polygon2D& poly);
    static bool SliceIntersectPoly(const PointList& slice, const Polygon2D& poly);
    // Crossings with the outline edge by edge from the closing edge,
    // computed on `line`.
    static PointList GetListLineIntersectPoly(const Pair2D& line, const Polygon2D& poly);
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
        static float FindAngle(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2) {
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
};

}  // namespace geometry
