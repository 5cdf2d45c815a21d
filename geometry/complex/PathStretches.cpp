/*
 * Follows a path segment by segment and flips between material and outside at each crossing,
 * collecting the stretches on the side chosen by `inside`.
 */
#include "geometry/complex/PathStretches.h"

#include "geometry/shapes/Vector2DList.h"

namespace geometry {

std::vector<PointList> PathStretches::Split(const Polygon2D& polygon, const PointList& path, bool inside) {
    std::vector<PointList> stretches;
    if (path.empty()) return stretches;
    bool inMaterial = polygon.PointInPoly(*path.front());
    PointList current;
    for (size_t i = 1; i < path.size(); ++i) {
        const Pair2D segment(path[i - 1], path[i]);
        // Crossings must come in path order, as each one flips the state.
        const PointList crossings =
            Vector2DList::GetListSortedToPoint(polygon.GetListLineIntersectPoly(segment), *segment.A);
        for (const Vector2DPtr& crossing : crossings) {
            if (inMaterial == inside) {
                current.push_back(crossing);
                // For a square from 0 to 4, the path (-1,2), (2,2), (5,2) gives (0,2), (2,2),
                // (4,2).
                stretches.push_back(std::move(current));
                current.clear();
            } else {
                current.assign(1, crossing);
            }
            inMaterial = !inMaterial;
        }
        if (inMaterial == inside) current.push_back(path[i]);
    }
    return stretches;
}

// Needs at least two points, as each end is pushed along the line through its neighbour.
void PathStretches::PushEnds(PointList& stretch, double by) {
    const size_t n = stretch.size();
    stretch[0]->Push(Vector2D::Atan2(*stretch[0], *stretch[1]), by);
    stretch[n - 1]->Push(Vector2D::Atan2(*stretch[n - 1], *stretch[n - 2]), by);
}

}  // namespace geometry
