#pragma once
// A polygon of the slicing engine: an outline of shared points and a list of
// holes, each itself a polygon (a hole's holes are islands). Outline and
// hole lists are shared objects: a polygon made from a list adopts it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "geometry/mesh/PolygonTriangulator2D.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Vector2D.h"

namespace engine {
class Transform;
class Camera;
class GameObject;
class BoxCollider2D;
class CircleCollider2D;
class CapsuleCollider2D;
class EdgeCollider2D;
class PolygonCollider2D;
class Material;
class Mesh;
class Sprite;
}  // namespace engine

namespace geometry {

class Polygon2D;
using Polygon2DPtr = std::shared_ptr<Polygon2D>;
using PolygonList = std::vector<Polygon2DPtr>;
using PolygonListPtr = std::shared_ptr<PolygonList>;
// A new shared list (empty, or a copy of `polygons`), in pooled storage
// (Vector2DPool.cpp).
PolygonListPtr MakePolygonList();
PolygonListPtr MakePolygonList(const PolygonList& polygons);

class Polygon2D {
public:
    enum class ColliderType : std::int32_t {
        Polygon = 0,
        Box = 1,
        Circle = 2,
        Capsule = 3,
        Edge = 4,
        None = 5
    };
    enum class PolygonType : std::int32_t { Square = 0, Circle = 1, Pentagon = 2, Hexagon = 3, Nonagon = 4 };

    // Steps of a circle or capsule outline when the caller gives no count.
    static inline std::int32_t defaultCircleSegments = 25;

    PointListPtr points;
    PolygonListPtr holes;

    Polygon2D();
    // Adopts `pointList` itself and `holeList` (a new empty list when null).
    explicit Polygon2D(PointListPtr pointList, PolygonListPtr holeList = nullptr);
    // New lists holding the same point and hole objects.
    Polygon2D(const Polygon2D& other);
    Polygon2D& operator=(const Polygon2D&) = delete;

    void AddPoint(Vector2DPtr point) { points->push_back(std::move(point)); }
    void AddPoint(const engine::Vector2& point) { points->push_back(MakePoint(point)); }
    void AddPoint(float pointX, float pointY) { points->push_back(MakePoint(pointX, pointY)); }
    void AddPoints(const PointList& pointList) {
        points->insert(points->end(), pointList.begin(), pointList.end());
    }
    void AddHole(Polygon2DPtr hole) { holes->push_back(std::move(hole)); }

    // Measures. An empty outline is not clockwise and has area 0.
    bool IsClockwise() const;
    // Puts the outline and every hole (islands too) in clockwise order.
    void Normalize();
    double GetArea() const;
    engine::Rect GetBounds() const;

    // Containment and crossings, one level deep in holes.
    Polygon2DPtr PointInHole(const Vector2D& point) const;
    bool PointInPoly(const Vector2D& point) const;
    bool PolyInPoly(const Polygon2D& poly) const;
    PointList GetListLineIntersectPoly(const Pair2D& line) const;
    PolygonList LineIntersectHoles(const Pair2D& pair) const;
    PolygonList GetListSliceIntersectHoles(const PointList& slice) const;
    bool SliceIntersectPoly(const PointList& slice) const;

    // Transforms.
    // Moves the outline (and the holes' outlines) in place; the result
    // shares this outline list and holds the moved holes.
    Polygon2DPtr ToOffset(const Vector2D& pos);
    // New outline points only (holes are not carried over), single precision.
    Polygon2DPtr ToRotation(float rotation) const;
    Polygon2DPtr ToRotation(float rotation, const Vector2D& center) const;
    Polygon2DPtr ToScale(const engine::Vector2& scale) const;
    Polygon2DPtr ToScale(const engine::Vector2& scale, const Vector2D& center) const;
    // Local to world and back through `transform`, holes included.
    Polygon2DPtr ToWorldSpace(const engine::Transform& transform) const;
    Polygon2DPtr ToLocalSpace(const engine::Transform& transform) const;

    // Built-in shapes, counter-clockwise, without holes (Polygon2DShapes.cpp).
    static Polygon2DPtr Create(PolygonType type, float size);
    // A rectangle of half extents `size`.
    static Polygon2DPtr CreateFromRect(const engine::Vector2& size);
    // The view rectangle of the main camera, whatever camera is passed.
    static Polygon2DPtr CreateFromCamera(const engine::Camera* camera);
    // The convex hull of the outline and its copy pushed along the sun.
    static Polygon2DPtr GenerateShadow(const Polygon2D& poly, float sunDirection, float height);

    // From colliders, in the collider's local space, offset included.
    static ColliderType GetColliderType(const engine::GameObject& gameObject);
    // Clockwise.
    static Polygon2DPtr CreateFromBoxCollider(const engine::BoxCollider2D& box);
    // `pointsCount` <= 0 takes defaultCircleSegments.
    static Polygon2DPtr CreateFromCircleCollider(const engine::CircleCollider2D& circle, int pointsCount = 0);
    static Polygon2DPtr CreateFromCapsuleCollider(const engine::CapsuleCollider2D& capsule,
                                                  int pointsCount = 0);
    // Null gives an empty polygon.
    static Polygon2DPtr CreateFromEdgeCollider(const engine::EdgeCollider2D* edge);

    // To colliders (Polygon2DColliders.cpp): writes this polygon into the
    // object's collider of that kind, adding one if it has none.
    // Outline as path 0, each hole's outline as a further path.
    engine::PolygonCollider2D* CreatePolygonCollider(engine::GameObject& gameObject) const;
    // Outline only, the first point not repeated.
    engine::EdgeCollider2D* CreateEdgeCollider(engine::GameObject& gameObject) const;

    // Meshes (Polygon2DMesh.cpp). Each normalises this polygon in place.
    std::shared_ptr<engine::Mesh> CreateMesh(const engine::Vector2& UVScale, const engine::Vector2& UVOffset,
                                             PolygonTriangulator2D::Triangulation triangulation);
    // Puts the mesh on the object's mesh filter, adding a mesh renderer and
    // a mesh filter where missing. No mesh: the object is destroyed.
    std::shared_ptr<engine::Mesh> CreateMesh(engine::GameObject& gameObject, const engine::Vector2& UVScale,
                                             const engine::Vector2& UVOffset,
                                             PolygonTriangulator2D::Triangulation triangulation);
    std::shared_ptr<engine::Mesh> CreateMesh3D(engine::GameObject& gameObject, float z,
                                               const engine::Vector2& UVScale,
                                               const engine::Vector2& UVOffset, float zSize,
                                               PolygonTriangulator2D::Triangulation triangulation);
    // The mesh of the object's collider shape with the texture of a sprite
    // renderer record (sprite, flipX, flipY, material, color,
    // sortingLayerName, sortingLayerID, sortingOrder), then the record's
    // material, texture, colour and sorting on the object's mesh renderer.
    template <class SpriteRecord>
    static std::shared_ptr<engine::Mesh> SpriteToMesh(
        engine::GameObject& gameObject, const SpriteRecord& record,
        PolygonTriangulator2D::Triangulation triangulation,
        std::optional<engine::Vector2> customUVOffset = std::nullopt) {
        return WithSpriteMaterial(gameObject, record,
                                  SpriteToMesh(gameObject, record.sprite, record.flipX, record.flipY,
                                               triangulation, customUVOffset));
    }
    // The same with the object's collider shape already at hand (see below).
    template <class SpriteRecord>
    static std::shared_ptr<engine::Mesh> SpriteToMesh(
        engine::GameObject& gameObject, Polygon2D& shape, const SpriteRecord& record,
        PolygonTriangulator2D::Triangulation triangulation,
        std::optional<engine::Vector2> customUVOffset = std::nullopt) {
        return WithSpriteMaterial(gameObject, record,
                                  SpriteToMesh(gameObject, shape, record.sprite, record.flipX, record.flipY,
                                               triangulation, customUVOffset));
    }
    template <class SpriteRecord>
    static std::shared_ptr<engine::Mesh> WithSpriteMaterial(engine::GameObject& gameObject,
                                                            const SpriteRecord& record,
                                                            std::shared_ptr<engine::Mesh> mesh) {
        if (record.sprite)
            ApplySpriteMaterial(gameObject, *record.sprite, record.material, record.color,
                                record.sortingLayerName, record.sortingLayerID, record.sortingOrder);
        return mesh;
    }
    // The mesh part of SpriteToMesh; null with an error line for a sprite
    // without a texture or an area, or an object without a collider shape.
    static std::shared_ptr<engine::Mesh> SpriteToMesh(engine::GameObject& gameObject,
                                                      const std::shared_ptr<engine::Sprite>& sprite,
                                                      bool flipX, bool flipY,
                                                      PolygonTriangulator2D::Triangulation triangulation,
                                                      std::optional<engine::Vector2> customUVOffset);
    // The same with the object's collider shape already at hand: `shape`
    // must be the first polygon that Polygon2DList::CreateFromSceneObject
    // would read from the object (it is normalised in place).
    static std::shared_ptr<engine::Mesh> SpriteToMesh(engine::GameObject& gameObject, Polygon2D& shape,
                                                      const std::shared_ptr<engine::Sprite>& sprite,
                                                      bool flipX, bool flipY,
                                                      PolygonTriangulator2D::Triangulation triangulation,
                                                      std::optional<engine::Vector2> customUVOffset);
    // The texture's world size and the offset that puts the sprite's pivot
    // (the local origin) on its place in the texture; false for a sprite
    // without a texture or an area.
    static bool GetSpriteUV(const engine::Sprite& sprite, bool flipX, bool flipY,
                            std::optional<engine::Vector2> customUVOffset, engine::Vector2& UVScale,
                            engine::Vector2& UVOffset);
    // The material part of SpriteToMesh: writes the sprite's texture and the
    // colour into the shared `material` it is given.
    static void ApplySpriteMaterial(engine::GameObject& gameObject, const engine::Sprite& sprite,
                                    const std::shared_ptr<engine::Material>& material,
                                    const engine::Color& color, const std::string& sortingLayerName,
                                    int sortingLayerID, int sortingOrder);

    // The signed trapezoid sum over the outline: positive when clockwise.
    static double SignedSum(const PointList& outline);
};

// A new shared polygon, as std::make_shared would make it, in pooled storage
// (Vector2DPool.cpp).
Polygon2DPtr MakePolygon();
Polygon2DPtr MakePolygon(PointListPtr pointList, PolygonListPtr holeList = nullptr);

}  // namespace geometry
