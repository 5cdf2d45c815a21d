#pragma once
// Private helpers of the collider kinds: checked conversions into Shape2D.

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ConvexParts.h"

namespace engine::shape_build {

// Box2D's linear slop: the weld distance and the shortest edge.
inline constexpr double kLinearSlop = 0.005;

inline ConvexParts::Options Box2DOptions() {
    ConvexParts::Options o;
    o.maxVertices = 8;
    o.weldDistance = kLinearSlop;
    o.minArea = kLinearSlop * kLinearSlop;
    return o;
}

// Appends a convex ring as a polygon shape when it is not a sliver.
inline bool AddConvex(ConvexParts::Part part, std::vector<Shape2D>& out) {
    if (!ConvexParts::CleanConvex(part, Box2DOptions())) return false;
    Shape2D s;
    s.kind = Shape2D::Kind::Polygon;
    for (const auto& p : part) s.points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    out.push_back(std::move(s));
    return true;
}

inline void AddCircle(const glm::dvec2& center, double radius, std::vector<Shape2D>& out) {
    if (!(radius > 0.0) || !std::isfinite(radius)) return;
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = Vector2(static_cast<float>(center.x), static_cast<float>(center.y));
    s.radius = static_cast<float>(radius);
    out.push_back(std::move(s));
}

inline bool AllFinite(const std::vector<Vector2>& pts) {
    for (const auto& p : pts)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

}  // namespace engine::shape_build
