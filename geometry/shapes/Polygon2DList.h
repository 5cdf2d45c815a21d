#pragma once
// Lists of polygons: the polygons of a scene object's collider, the largest
// and smallest polygon of a list, and the removal of nearly coincident
// points. Class operations only.

#include "geometry/shapes/Polygon2D.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
}  // namespace engine

namespace geometry {

class Polygon2DList : public Polygon2D {
public:
    Polygon2DList() = delete;

    // The polygons of the object's collider, read as GetColliderType finds it.
    static PolygonList CreateFromSceneObject(const engine::GameObject& gameObject);
    static PolygonList CreateFromSceneObject(const engine::GameObject& gameObject, ColliderType colliderType);

    // Path 0 first; a later path inside it becomes its hole, any other path
    // a polygon of its own. Null or no paths: an empty list.
    static PolygonList CreateFromPolygonColliderToLocalSpace(const engine::PolygonCollider2D* collider);
    // The same with every path mapped to the world first.
    static PolygonList CreateFromPolygonColliderToWorldSpace(const engine::PolygonCollider2D* collider);

    // The first polygon of the largest (smallest) area; null for an empty list.
    static Polygon2DPtr GetBiggest(const PolygonList& list);
    static Polygon2DPtr GetSmallest(const PolygonList& list);

    // Walks the ring from its last point: a point closer than
    // `closePrecision` to the next one is removed in place (with a warning)
    // and stays the one the following points are measured from. Lists of
    // fewer than 4 points are left alone.
    static void RemoveClosePoints(PointList& list, float closePrecision);
};

}  // namespace geometry
