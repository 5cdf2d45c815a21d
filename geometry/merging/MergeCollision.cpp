/*
 * Follows a stretch segment by segment and lists, in order, its crossings and the points it passes
 * outside the material. The constructor fills the list once; afterwards Reverse only changes its
 * direction.
 */
#include "geometry/merging/MergeCollision.h"

#include <algorithm>

#include "geometry/shapes/Vector2DList.h"

namespace geometry {

MergeCollision::MergeCollision(const Polygon2D& polygon, const PointList& stretch) {
    // Holds only for a stretch whose first point is in the material. With points in, out, out, in,
    // the list becomes crossing, second point, third point, crossing, and the count 2.
    bool inside = true;
    for (size_t i = 1; i < stretch.size(); ++i) {
        const Pair2D segment(stretch[i - 1], stretch[i]);
        const PointList crossings = polygon.GetListLineIntersectPoly(segment);
        if (crossings.size() == 1) {
            collisionCount += 1;
            points.push_back({crossings[0], MergeCollisionPoint::Type::Crossing});
            inside = !inside;
        } else if (crossings.size() == 2) {
            // Leaving and coming back within one segment keeps `inside` as it was.
            collisionCount += 2;
            const PointList sorted = Vector2DList::GetListSortedToPoint(crossings, *segment.A);
            points.push_back({sorted[0], MergeCollisionPoint::Type::Crossing});
            points.push_back({sorted[1], MergeCollisionPoint::Type::Crossing});
        } else if (crossings.size() > 2) {
            unsupported = true;
        }
        if (!inside) points.push_back({stretch[i], MergeCollisionPoint::Type::Outside});
    }
}

Vector2DPtr MergeCollision::First() const {
    return points.empty() ? nullptr : points.front().point;
}

Vector2DPtr MergeCollision::Last() const {
    return points.empty() ? nullptr : points.back().point;
}

PointList MergeCollision::GetPoints() const {
    PointList result;
    result.reserve(points.size());
    for (const MergeCollisionPoint& p : points) result.push_back(p.point);
    return result;
}

void MergeCollision::Reverse() {
    std::reverse(points.begin(), points.end());
}

}  // namespace geometry
