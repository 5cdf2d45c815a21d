/*
 * Settles the number of segments for a round outline and lays points around a circle with it.
 * SegmentCount reports an unusable count as 0, which Ring turns into an empty polygon before it
 * divides by the count.
 */
#include "geometry/shapes/ShapeOutlines.h"

#include <cmath>

namespace geometry::shape_outlines {

int SegmentCount(int pointsCount, const char* caller) {
    const int n = pointsCount > 0 ? pointsCount : Polygon2D::defaultCircleSegments;
    if (n <= 0) {
        engine::Log::Errorf("Polygon2D.{}: segment count {} must be positive; made an empty polygon", caller,
                            n);
        return 0;
    }
    return n;
}

Polygon2DPtr Ring(int n, float radius, const engine::Vector2& offset, const char* caller) {
    auto poly = MakePolygon();
    if (n <= 0) return poly;
    // With n = 4 the step is 90 and the angles are 0, 90, 180 and 270; 360 is excluded because it
    // would repeat the first point.
    const float step = 360.0f / static_cast<float>(n);
    WalkDegrees(0.0f, step, 360.0f, false, caller, [&](float a) {
        const float rad = a * kDegToRad;
        poly->AddPoint(MakePoint(std::cos(rad) * radius + offset.x, std::sin(rad) * radius + offset.y));
    });
    return poly;
}

}  // namespace geometry::shape_outlines
