/*
 * Picks a polygon from a list by area and thins out point lists whose neighbours nearly coincide.
 * The area searches return the list's own shared polygon, not a copy. The thinning edits the given
 * list in place but leaves the point objects unchanged for their other holders.
 */
#include "geometry/shapes/Polygon2DList.h"

#include <algorithm>

#include <fmt/format.h>

#include "geometry/Dezera2RStaticFlag.h"

namespace geometry {

Polygon2DPtr Polygon2DList::GetBiggest(const PolygonList& list) {
    Polygon2DPtr best;
    double bestArea = -1e10;
    for (const Polygon2DPtr& poly : list) {
        const double area = poly->GetArea();
        if (area > bestArea) {
            bestArea = area;
            best = poly;
        }
    }
    return best;
}

Polygon2DPtr Polygon2DList::GetSmallest(const PolygonList& list) {
    Polygon2DPtr best;
    double bestArea = 1e10;
    for (const Polygon2DPtr& poly : list) {
        const double area = poly->GetArea();
        if (area < bestArea) {
            bestArea = area;
            best = poly;
        }
    }
    return best;
}

void Polygon2DList::RemoveClosePoints(PointList& list, float closePrecision) {
    if (list.size() < 4) return;
    // Until a point goes, the reference is the point before: most lists
    // lose none and are only read.
    const Vector2D* previous = list.back().get();
    bool removes = false;
    for (const Vector2DPtr& p : list) {
        if (Vector2D::Distance(*previous, *p) < closePrecision) {
            removes = true;
            break;
        }
        previous = p.get();
    }
    if (!removes) return;
    // The walk runs over a copy because erasing from the list would invalidate its iterators. With
    // a precision of 0.1, the ring (0, 0), (5, 0), (5, 0.01), (0, 5) loses (5, 0), the earlier
    // point of the close pair.
    const PointList order = list;
    Vector2DPtr reference = order.back();
    for (const Vector2DPtr& p : order) {
        if (Vector2D::Distance(*reference, *p) < closePrecision) {
            Dezera2RStaticFlag::Warning(
                fmt::format("Polygon2DList.RemoveClosePoints: point ({}, {}) is closer than {} to the next "
                            "point ({}, {}); removed",
                            reference->x, reference->y, closePrecision, p->x, p->y));
            const auto at = std::find(list.begin(), list.end(), reference);
            // A reference erased on an earlier step is not found again, and erase must not be
            // given end().
            if (at != list.end()) list.erase(at);
        } else {
            reference = p;
        }
    }
}

}  // namespace geometry
