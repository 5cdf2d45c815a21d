#pragma once
// Cuts without a drawn segment: a straight cut through a point at an angle
// (only the stretch of the line through the material around the point), and
// explosions into several pieces by repeated point cuts at random places
// and angles. Every cut is a straight slice. Each operation changes the
// polygon it is given (normalising it; ExplodeByPoint adds a hole).

#include <cstdint>

#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/Vector2D.h"
#include "geometry/slice/Slice2D.h"

namespace geometry {

class PointSlicer {
public:
    // How far the line runs each way from the point.
    static constexpr double kRayLength = 5000000000.0;
    // Passes of an explosion over its pieces.
    static constexpr int kExplosionPasses = 21;

    // Kind Point. No pieces when the point is not in the material.
    static Slice2DPtr SliceFromPoint(const Polygon2DPtr& polygon, const Vector2DPtr& point, float rotation);
    // Kind Explode: random cuts inside the polygon's bounds until there are
    // `explosionSlices` pieces (the configured count for 0 or less) or the
    // passes run out. The input polygon stays the only piece when nothing cut.
    static Slice2DPtr Explode(const Polygon2DPtr& polygon, std::int32_t explosionSlices);
    // Kind ExplodeAtPoint: a small square hole at the point, then cuts
    // outwards from it at growing random angles.
    static Slice2DPtr ExplodeByPoint(const Polygon2DPtr& polygon, const Vector2DPtr& point,
                                     std::int32_t explosionSlices);
    // Explode with the configured count when the point is in the material
    // (the count argument is not used), else an empty ExplodeAtPoint result.
    static Slice2DPtr ExplodeInPoint(const Polygon2DPtr& polygon, const Vector2DPtr& point,
                                     std::int32_t explosionSlices);
};

}  // namespace geometry
