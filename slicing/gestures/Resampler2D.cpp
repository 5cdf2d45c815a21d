/*
 * Lengthens a line or a path whose ends stop inside an object. Both entry points take the
 * direction at each end from the neighbouring point and let Extend look for the edge; null from
 * Extend leaves that end as it was. GetPair replaces an end, while GetPoints keeps it and adds a
 * point beyond.
 */
#include "slicing/gestures/Resampler2D.h"

#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/Vector2DList.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

using geometry::Pair2D;
using geometry::PointList;
using geometry::PointListPtr;
using geometry::Vector2D;
using geometry::Vector2DPtr;

Vector2DPtr Resampler2D::Extend(const Vector2DPtr& end, double rotation, double sign, float distance) {
    if (!end) return nullptr;
    Dezera2R* slicer = Dezera2R::PointInSlicerComponent(*end);
    if (!slicer || !slicer->shape) return nullptr;
    geometry::Polygon2DPtr world = slicer->shape->GetWorld();
    if (!world) return nullptr;
    // Works on a new point, so pushing the probe does not move the caller's end.
    auto probe = MakePoint(*end);
    probe->Push(rotation, sign * distance);
    const PointList crossings = world->GetListLineIntersectPoly(Pair2D(end, probe));
    if (crossings.empty()) return nullptr;
    // The last entry is the farthest from the probe and so the nearest to the end: with the end at
    // 0, the probe at 10 and crossings at 3 and 7, it is 3, pushed on to 3.05.
    const PointList sorted = geometry::Vector2DList::GetListSortedToPoint(crossings, *probe);
    auto extended = MakePoint(*sorted.back());
    extended->Push(rotation, sign * 0.05);
    return extended;
}

Pair2D Resampler2D::GetPair(const Pair2D& pair, float distance) {
    if (!pair.A || !pair.B) return Pair2D(pair.A, pair.B);
    const double r = Vector2D::Atan2(*pair.A, *pair.B);
    // The angle is taken once for the pair, so the signs differ: 1 carries A away from B, and -1
    // carries B away from A.
    Vector2DPtr a = Extend(pair.A, r, 1.0, distance);
    Vector2DPtr b = Extend(pair.B, r, -1.0, distance);
    return Pair2D(a ? a : pair.A, b ? b : pair.B);
}

PointListPtr Resampler2D::GetPoints(const PointListPtr& list, float distance) {
    if (!list || list->size() <= 1) return list;
    const PointList& p = *list;
    const size_t n = p.size();
    // The points next to each end are dereferenced for the direction before Extend tests for null,
    // so they must be set.
    Vector2DPtr first = Extend(p[0], Vector2D::Atan2(*p[0], *p[1]), 1.0, distance);
    Vector2DPtr last = Extend(p[n - 1], Vector2D::Atan2(*p[n - 2], *p[n - 1]), -1.0, distance);
    auto out = std::make_shared<PointList>();
    out->reserve(n + 2);
    if (first) out->push_back(first);
    out->insert(out->end(), p.begin(), p.end());
    if (last) out->push_back(last);
    return out;
}

}  // namespace slicing
