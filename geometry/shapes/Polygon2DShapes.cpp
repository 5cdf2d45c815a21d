// The built-in shapes: square, circle, pentagon, hexagon, nonagon, a
// rectangle and a shadow.

#include <cmath>

#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/ShapeOutlines.h"

namespace geometry {

using namespace shape_outlines;

namespace {

// Callers compute the coordinates in float and they are widened only here, so the stored doubles
// carry single-precision rounding.
Vector2DPtr Point(float x, float y) {
    return MakePoint(static_cast<double>(x), static_cast<double>(y));
}

// Corners at a = first, first + step, ... below 360 degrees.
Polygon2DPtr Regular(float first, float step, float size) {
    auto poly = MakePolygon();
    WalkDegrees(first, step, 360.0f, false, "Create", [&](float a) {
        const float rad = a * kDegToRad;
        poly->AddPoint(Point(std::cos(rad) * size, std::sin(rad) * size));
    });
    return poly;
}

}  // namespace

Polygon2DPtr Polygon2D::Create(PolygonType type, float size) {
    switch (type) {
        case PolygonType::Square:
            // The size is a half extent here, so the square's sides are 2 * size long, while the
            // other shapes take it as the distance from the centre to a corner.
            return CreateFromRect({size, size});
        case PolygonType::Circle:
            // A count of 0 asks for defaultCircleSegments; if that is not positive either, Ring
            // gets 0 and returns an empty polygon.
            return Ring(SegmentCount(0, "Create"), size, {0.0f, 0.0f}, "Create");
        case PolygonType::Pentagon: {
            auto poly = MakePolygon();
            poly->AddPoint(Point(0.0f, size));
            poly->AddPoint(Point(-0.9510565f * size, 0.309017f * size));
            poly->AddPoint(Point(-0.5877852f * size, -0.8090171f * size));
            poly->AddPoint(Point(0.5877854f * size, -0.8090169f * size));
            poly->AddPoint(Point(0.9510565f * size, 0.3090171f * size));
            return poly;
        }
        case PolygonType::Hexagon:
            // The angles are 1, 61, 121, 181, 241 and 301; the next, 361, is past the end, which
            // leaves six corners.
            return Regular(1.0f, 60.0f, size);
        case PolygonType::Nonagon:
            return Regular(1.0f, 40.0f, size);
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the
    // caller gets an empty polygon, not null.
    return MakePolygon();
}

Polygon2DPtr Polygon2D::CreateFromRect(const engine::Vector2& size) {
    auto poly = MakePolygon();
    // Starts at the lower left for positive extents: {2, 1} gives (-2, -1), (2, -1), (2, 1), (-2,
    // 1). Negating just one extent would reverse the winding.
    poly->AddPoint(Point(-size.x, -size.y));
    poly->AddPoint(Point(size.x, -size.y));
    poly->AddPoint(Point(size.x, size.y));
    poly->AddPoint(Point(-size.x, size.y));
    return poly;
}

Polygon2DPtr Polygon2D::GenerateShadow(const Polygon2D& poly, float sunDirection, float height) {
    if (poly.points->size() < 2) {
        engine::Log::Errorf(
            "Polygon2D.GenerateShadow: the outline has {} points, at least 2 are needed; made an "
            "empty polygon",
            poly.points->size());
        return MakePolygon();
    }
    auto list = std::make_shared<PointList>();
    for (const Vector2DPtr& p : *poly.points) {
        // Push moves a point in place, so it works on a copy; pushing p itself would shift the
        // source polygon's outline. The direction is in radians: at 0 with height 3, (0, 0) adds
        // (3, 0) and then itself.
        Vector2DPtr pushed = p->Copy();
        pushed->Push(sunDirection, height);
        list->push_back(std::move(pushed));
        list->push_back(p);
    }
    PointListPtr hull = Math2D::GetConvexHull(list);
    return MakePolygon(hull ? hull : MakePointList());
}

}  // namespace geometry
