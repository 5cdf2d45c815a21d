// Reading the polygons of a scene object's 2D colliders.

#include "geometry/shapes/Polygon2DList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace geometry {

namespace {

// The one polygon of a collider the object must have; an empty list and an
// error line when it has none.
template <class C, class Make>
PolygonList FromCollider(const engine::GameObject& gameObject, const char* kind, Make make) {
    const C* collider = gameObject.GetComponent<C>();
    // Reached when a caller names a collider type that the object does not carry.
    if (!collider) {
        engine::Log::Errorf("Polygon2DList.CreateFromSceneObject: \"{}\" has no {} collider",
                            gameObject.name(), kind);
        return {};
    }
    return {make(*collider)};
}

// Adds the collider's offset to each point, so the polygon is in the object's local space and the
// offset must not be applied again later.
Polygon2DPtr PathPolygon(const engine::PolygonCollider2D& collider, int index) {
    auto poly = MakePolygon();
    const std::vector<engine::Vector2> path = collider.GetPath(index);
    const engine::Vector2 offset = collider.offset();
    poly->points->reserve(path.size());
    for (const engine::Vector2& p : path) poly->AddPoint(p + offset);
    return poly;
}

// Path 0 first, later paths inside it as its holes; `map` turns each path
// polygon into the space of the result.
template <class Map>
PolygonList FromPaths(const engine::PolygonCollider2D* collider, Map map) {
    PolygonList list;
    // A null collider and one without paths both give an empty list, with no error line.
    if (!collider || collider->pathCount() == 0) return list;
    // Mapping happens before the containment test, so both polygons are compared in the same
    // space.
    Polygon2DPtr first = map(PathPolygon(*collider, 0));
    list.push_back(first);
    for (int i = 1; i < collider->pathCount(); ++i) {
        Polygon2DPtr poly = map(PathPolygon(*collider, i));
        // Later paths are tested against path 0 only, not against each other. With path 1 inside
        // path 0 and path 2 apart from it, the result is two polygons: path 0 with one hole, and
        // path 2. The list shares the object that `first` points to, so holes added here show up
        // in the list's first entry.
        if (first->PolyInPoly(*poly))
            first->AddHole(std::move(poly));
        else
            list.push_back(std::move(poly));
    }
    return list;
}

}  // namespace

PolygonList Polygon2DList::CreateFromSceneObject(const engine::GameObject& gameObject) {
    // An object without a known collider resolves to None and yields an empty list, silently.
    return CreateFromSceneObject(gameObject, GetColliderType(gameObject));
}

// Results stay in local space for each collider type. What a missing collider yields depends on
// the type asked for: box, circle and capsule log an error and return an empty list, while polygon
// returns an empty list without one.
PolygonList Polygon2DList::CreateFromSceneObject(const engine::GameObject& gameObject,
                                                 ColliderType colliderType) {
    switch (colliderType) {
        case ColliderType::Polygon:
            return CreateFromPolygonColliderToLocalSpace(
                gameObject.GetComponent<engine::PolygonCollider2D>());
        case ColliderType::Box:
            return FromCollider<engine::BoxCollider2D>(
                gameObject, "box", [](const engine::BoxCollider2D& c) { return CreateFromBoxCollider(c); });
        case ColliderType::Circle:
            return FromCollider<engine::CircleCollider2D>(
                gameObject, "circle",
                [](const engine::CircleCollider2D& c) { return CreateFromCircleCollider(c); });
        case ColliderType::Capsule:
            return FromCollider<engine::CapsuleCollider2D>(
                gameObject, "capsule",
                [](const engine::CapsuleCollider2D& c) { return CreateFromCapsuleCollider(c); });
        case ColliderType::Edge:
            // The list has one entry even when the object has no edge collider; that entry is then
            // an empty polygon, so testing the list for emptiness does not detect this case.
            return {CreateFromEdgeCollider(gameObject.GetComponent<engine::EdgeCollider2D>())};
        case ColliderType::None:
            break;
    }
    return {};
}

PolygonList Polygon2DList::CreateFromPolygonColliderToLocalSpace(const engine::PolygonCollider2D* collider) {
    // The identity map: path points with the offset added are already local.
    return FromPaths(collider, [](Polygon2DPtr poly) { return poly; });
}

PolygonList Polygon2DList::CreateFromPolygonColliderToWorldSpace(const engine::PolygonCollider2D* collider) {
    // The map below dereferences the transform, so its absence has to be caught first. A null
    // collider passes this check on purpose, because FromPaths handles it before calling the map.
    if (collider && !collider->transform()) {
        engine::Log::Error(
            "Polygon2DList.CreateFromPolygonColliderToWorldSpace: the collider has no transform");
        return {};
    }
    return FromPaths(collider, [collider](const Polygon2DPtr& poly) {
        return poly->ToWorldSpace(*collider->transform());
    });
}

}  // namespace geometry
