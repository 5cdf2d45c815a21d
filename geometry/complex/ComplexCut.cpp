/*
 * Turns a centre path into the closed outline of a band around it. Each side is made by shifting
 * the path's segments sideways and taking the points where neighbouring shifted segments meet, and
 * two corners at each path end close the band. A path of two points has no inner bends, so its
 * outline is just the four end corners.
 */
#include "geometry/complex/ComplexCut.h"

#include <unordered_map>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/shapes/Math2D.h"

namespace geometry {

namespace {
constexpr float kHalfPi = 1.5707963705062866f;
constexpr double kSixthPi = static_cast<double>(0.5235987901687622f);

Vector2DPtr Pushed(const Vector2D& from, double angle, double distance) {
    Vector2DPtr p = from.Copy();
    p->Push(angle, distance);
    return p;
}

// One side of the band: for each point, the crossing of its two neighbouring
// segments moved sideways by d and run on 10 units past it.
PointList Side(const PointList& path, float d) {
    const size_t n = path.size();
    // Neighbours come from a point's first position in the list.
    std::unordered_map<const Vector2D*, size_t> firstIndex;
    // Runs backwards so that the lowest index is written last and wins. The key is the point
    // object, so equal coordinates in separate objects stay apart.
    for (size_t i = n; i-- > 0;) firstIndex[path[i].get()] = i;

    PointList side;
    for (const Vector2DPtr& bp : path) {
        const size_t i = firstIndex[bp.get()];
        // The index wraps round, which gives the path's two ends a neighbour from the opposite
        // end. The crossings made that way are the first and last ones removed below.
        const Vector2D& a = *path[(i + n - 1) % n];
        const Vector2D& b = *bp;
        const Vector2D& c = *path[(i + 1) % n];
        const float angleA = static_cast<float>(Vector2D::Atan2(b, a));
        const float angleC = static_cast<float>(Vector2D::Atan2(b, c));
        const float sideA = angleA - kHalfPi;
        const float sideC = angleC + kHalfPi;

        Vector2DPtr endA = Pushed(b, sideA, d);
        endA->Push(angleA, 10.0);
        Vector2DPtr endC = Pushed(b, sideC, d);
        endC->Push(angleC, 10.0);
        const Pair2D line1(Pushed(a, sideA, d), endA);
        const Pair2D line2(Pushed(c, sideC, d), endC);
        if (Vector2DPtr crossing = Math2D::GetPointLineIntersectLine(line1, line2)) side.push_back(crossing);
    }
    if (side.size() > 2) {
        side.pop_back();
        side.erase(side.begin());
    }
    return side;
}

}  // namespace

ComplexCut ComplexCut::Create(PointListPtr pointsList, float size) {
    ComplexCut cut;
    cut.points = std::move(pointsList);
    cut.size = size;
    return cut;
}

PointList ComplexCut::GetPointsList(float multiplier) const {
    if (!points) {
        Dezera2RStaticFlag::Warning("ComplexCut: no path to build the band from");
        return {};
    }
    const PointList path = *points;
    const size_t n = path.size();
    if (n < 2) return {};
    const float s = size * multiplier;

    PointList right, left;
    if (n >= 3) {
        // The sign of the distance picks the side: the same shift with -s gives the left one.
        right = Side(path, s);
        left = Side(path, -s);
    }
    const Vector2D& first = *path.front();
    const Vector2D& last = *path.back();
    const double e = Vector2D::Atan2(last, *path[n - 2]);
    const double b = Vector2D::Atan2(first, *path[1]);
    const float twoS = 2.0f * s;

    PointList outline = right;
    // A corner 2s away at 30 degrees lies 2s * sin 30 = s to the side, level with the band's edge,
    // and about 1.73s beyond the path's end.
    outline.push_back(Pushed(last, e - kSixthPi, twoS));
    outline.push_back(Pushed(last, e + kSixthPi, twoS));
    outline.insert(outline.end(), left.rbegin(), left.rend());
    outline.push_back(Pushed(first, b - kSixthPi, twoS));
    outline.push_back(Pushed(first, b + kSixthPi, twoS));
    return outline;
}

}  // namespace geometry
