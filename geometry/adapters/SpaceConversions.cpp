// Points and polygons carried between a transform's local space and the world.

#include "engine/core/Transform.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/Vector2D.h"
#include "geometry/shapes/Vector2DList.h"

namespace geometry {

// The point enters at z = 0 and the resulting z is dropped, so a transform tilted out of the plane
// flattens the result.
Vector2DPtr Vector2D::InverseTransformPoint(const engine::Transform& transform) const {
    const engine::Vector3 local = transform.InverseTransformPoint(ToVector3(0.0f));
    return MakePoint(local.x, local.y);
}

// Returns new points in the same order and number; the input points are left as they are. Null
// entries are not allowed.
PointList Vector2DList::PointsToWorldSpace(const engine::Transform& transform, const PointList& pointsList) {
    PointList result;
    result.reserve(pointsList.size());
    for (const Vector2DPtr& p : pointsList) {
        const engine::Vector3 world = transform.TransformPoint(p->ToVector3(0.0f));
        result.push_back(MakePoint(world.x, world.y));
    }
    return result;
}

namespace {

// Shared by both directions, with map as the only difference. It builds new points throughout, so
// the result can be changed without touching the source polygon.
template <class Map>
Polygon2DPtr MapPolygon(const Polygon2D& polygon, const Map& map) {
    auto result = MakePolygon();
    result->points->reserve(polygon.points->size());
    for (const Vector2DPtr& p : *polygon.points) {
        const engine::Vector3 mapped = map(p->ToVector3(0.0f));
        result->points->push_back(MakePoint(mapped.x, mapped.y));
    }
    // Recurses, so holes nested inside holes are mapped as well, each with the same map.
    for (const Polygon2DPtr& hole : *polygon.holes) result->AddHole(MapPolygon(*hole, map));
    return result;
}

}  // namespace

Polygon2DPtr Polygon2D::ToWorldSpace(const engine::Transform& transform) const {
    return MapPolygon(*this, [&](const engine::Vector3& p) { return transform.TransformPoint(p); });
}

// Undoes ToWorldSpace, up to rounding, only for an invertible transform that does not tilt the
// plane, since z is lost on the way.
Polygon2DPtr Polygon2D::ToLocalSpace(const engine::Transform& transform) const {
    return MapPolygon(*this, [&](const engine::Vector3& p) { return transform.InverseTransformPoint(p); });
}

}  // namespace geometry
