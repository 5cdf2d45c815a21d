#include "geometry/LinearSlicerPlain.h"

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/Math2D.h"

namespace geometry {

Slice2DPtr LinearSlicerPlain::Slice(const Polygon2D& polygon, const Pair2D& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    if (!slice.HasEnds()) return result;
    for (const Polygon2DPtr& hole : *polygon.holes) {
        if (Math2D::LineIntersectPoly(slice, *hole)) {
            Dezera2RStaticFlag::Warning("LinearSlicer: slice part crosses a hole");
            return result;
        }
    }

    const PointList& outline = *polygon.points;
    if (outline.empty()) return result;
    auto first = std::make_shared<Polygon2D>();
    auto second = std::make_shared<Polygon2D>();
    Polygon2D* current = first.get();
    int crossings = 0;
    const Vector2D& sa = *slice.A;
    const Vector2D& sb = *slice.B;
    const Vector2D* prev = outline.back().get();
    double x, y;
    for (const Vector2DPtr& p : outline) {
        if (Math2D::SegmentCrossing(*prev, *p, sa, sb, x, y)) {
            auto crossing = std::make_shared<Vector2D>(x, y);
            first->AddPoint(crossing);
            second->AddPoint(std::move(crossing));
            current = current == first.get() ? second.get() : first.get();
            ++crossings;
        }
        current->AddPoint(p);
        prev = p.get();
    }
    if (crossings != 2) return result;

    if (first->points->size() > 2) result->AddPolygon(first);
    if (second->points->size() > 2) result->AddPolygon(second);
    for (const Polygon2DPtr& piece : result->GetPolygons())
        for (const Polygon2DPtr& hole : *polygon.holes)
            if (piece->PolyInPoly(*hole)) piece->AddHole(hole);
    return result;
}

}  // namespace geometry
