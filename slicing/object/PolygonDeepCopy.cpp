/*
 * Copies a polygon point by point and calls itself for its holes.
 */
#include "slicing/object/PolygonDeepCopy.h"

namespace slicing {

geometry::Polygon2DPtr DeepCopy(const geometry::Polygon2D& polygon) {
    auto points = geometry::MakePointList();
    points->reserve(polygon.points->size());
    for (const auto& p : *polygon.points) points->push_back(p->Copy());
    auto copy = geometry::MakePolygon(points);
    // Holes within holes are copied by the same recursion; null entries are left out.
    for (const auto& hole : *polygon.holes)
        if (hole) copy->AddHole(DeepCopy(*hole));
    return copy;
}

}  // namespace slicing
