/*
 * Creates the built-in shapes around the origin or at a position, both through Create.
 */
#include "slicing/gestures/GestureShape.h"

namespace slicing {

geometry::Polygon2DPtr GestureShape::Create(geometry::Polygon2D::PolygonType type, float size,
                                            std::int32_t circleSegments) {
    // Polygon2D::Create takes no segment count, so the static default must be set before the call.
    // It keeps this value afterwards.
    geometry::Polygon2D::defaultCircleSegments = circleSegments;
    return geometry::Polygon2D::Create(type, size);
}

geometry::Polygon2DPtr GestureShape::CreateAt(geometry::Polygon2D::PolygonType type, float size,
                                              std::int32_t circleSegments,
                                              const geometry::Vector2D& position) {
    return Create(type, size, circleSegments)->ToOffset(position);
}

}  // namespace slicing
