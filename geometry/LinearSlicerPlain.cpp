/*
 * Splits a polygon in two along a segment that starts and ends outside it. The outline is walked
 * once, its points being dealt to two sides that swap at each crossing, and the holes are then
 * shared out among the sides that hold material. The result stays empty if a hole is in the way or
 * the outline is not crossed exactly twice.
 */
#include "geometry/LinearSlicerPlain.h"

#include <cmath>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/HoleAssignment.h"
#include "geometry/Math2D.h"

namespace geometry {

namespace {
// Below this share of the outline's area a side holds no material.
constexpr double kEmptySide = 1e-12;
}  // namespace

Slice2DPtr LinearSlicerPlain::Slice(const Polygon2D& polygon, const Pair2D& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    if (!slice.HasEnds()) return result;
    for (const Polygon2DPtr& hole : *polygon.holes) {
        // The sides are built from the outline alone, so a cut through a hole could not be shown
        // in them.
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
    // Starting from the last point brings in the closing edge.
    const Vector2D* prev = outline.back().get();
    double x, y;
    for (const Vector2DPtr& p : outline) {
        if (Math2D::SegmentCrossing(*prev, *p, sa, sb, x, y)) {
            auto crossing = std::make_shared<Vector2D>(x, y);
            // Both sides share the same crossing point object, so their common border matches
            // exactly.
            first->AddPoint(crossing);
            second->AddPoint(std::move(crossing));
            current = current == first.get() ? second.get() : first.get();
            ++crossings;
        }
        current->AddPoint(p);
        prev = p.get();
    }
    // One crossing does not separate the outline, and more than two would need more than two
    // pieces.
    if (crossings != 2) return result;

    // A side that encloses nothing (the part ran along an edge) is dropped
    // like a side of two points.
    const double whole = std::fabs(Polygon2D::SignedSum(outline));
    // The limit grows with the outline, so small polygons are judged like large ones: a whole of
    // 200 drops sides of 2e-10 or less. Absolute values make the winding irrelevant.
    const auto holdsMaterial = [whole](const Polygon2D& side) {
        return side.points->size() > 2 && std::fabs(Polygon2D::SignedSum(*side.points)) > kEmptySide * whole;
    };
    if (holdsMaterial(*first)) result->AddPolygon(first);
    if (holdsMaterial(*second)) result->AddPolygon(second);
    HoleAssignment::Assign(result->GetPolygons(), *polygon.holes);
    return result;
}

}  // namespace geometry
