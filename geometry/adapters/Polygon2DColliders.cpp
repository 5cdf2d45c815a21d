// Writing a polygon back into the engine's polygon and edge colliders.

#include "engine/core/GameObject.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "geometry/shapes/Polygon2D.h"

namespace geometry {

namespace {

std::vector<engine::Vector2> ToFloats(const PointList& points) {
    std::vector<engine::Vector2> out;
    out.reserve(points.size());
    for (const Vector2DPtr& p : points) out.push_back(p->ToVector2());
    return out;
}

template <class C>
C* GetOrAdd(engine::GameObject& gameObject) {
    // Reuses a collider already on the object, so repeated calls overwrite its shape and do not
    // stack up components.
    if (C* c = gameObject.GetComponent<C>()) return c;
    return gameObject.AddComponent<C>();
}

}  // namespace

engine::PolygonCollider2D* Polygon2D::CreatePolygonCollider(engine::GameObject& gameObject) const {
    auto* collider = GetOrAdd<engine::PolygonCollider2D>(gameObject);
    // The count comes first so that each index written below exists: two holes need three paths, 0
    // for the outline and 1 and 2 for the holes. The collider stays off while its paths are
    // replaced, and ends up enabled even if it was off before. Holes inside holes are not written.
    collider->SetPathCount(1 + static_cast<int>(holes->size()));
    collider->SetEnabled(false);
    collider->SetPath(0, ToFloats(*points));
    for (size_t i = 0; i < holes->size(); ++i)
        collider->SetPath(static_cast<int>(i + 1), ToFloats(*(*holes)[i]->points));
    collider->SetEnabled(true);
    return collider;
}

engine::EdgeCollider2D* Polygon2D::CreateEdgeCollider(engine::GameObject& gameObject) const {
    auto* collider = GetOrAdd<engine::EdgeCollider2D>(gameObject);
    // Only the outline is written, without repeating its first point at the end; holes are left
    // out.
    collider->SetPoints(ToFloats(*points));
    return collider;
}

}  // namespace geometry
