#pragma once
// The built-in shapes of the click gestures (polygon slice, merge, create):
// each use first makes the gesture's circle segment count the process-wide
// default.

#include <cstdint>

#include "geometry/shapes/Polygon2D.h"

namespace slicing {

class GestureShape {
public:
    GestureShape() = delete;

    // The shape around the origin.
    static geometry::Polygon2DPtr Create(geometry::Polygon2D::PolygonType type, float size,
                                         std::int32_t circleSegments);
    // The same shape moved by `position`.
    static geometry::Polygon2DPtr CreateAt(geometry::Polygon2D::PolygonType type, float size,
                                           std::int32_t circleSegments, const geometry::Vector2D& position);
};

}  // namespace slicing
