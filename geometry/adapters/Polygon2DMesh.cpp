/*
 * Turns polygons into meshes on scene objects and fits sprite textures to them. The sprite route
 * first derives a UV scale and offset from the sprite, then picks a shape, either the object's own
 * collider outline or one the caller supplies, and triangulates it onto the object's mesh filter.
 * The material step is separate and comes after meshing. When triangulation yields no mesh the
 * object itself is destroyed, and the later material step checks for that state.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/Polygon2DList.h"

namespace geometry {

namespace {

template <class T>
T& Ensure(engine::GameObject& gameObject) {
    if (T* existing = gameObject.GetComponent<T>()) return *existing;
    return *gameObject.AddComponent<T>();
}

// Puts `mesh` on the object's filter; no mesh removes the object.
std::shared_ptr<engine::Mesh> Attach(engine::GameObject& gameObject, std::shared_ptr<engine::Mesh> mesh) {
    // Both components are added before the mesh is checked, so an object that already has them
    // keeps its own and a bare one becomes drawable.
    Ensure<engine::MeshRenderer>(gameObject);
    engine::MeshFilter& filter = Ensure<engine::MeshFilter>(gameObject);
    if (!mesh) {
        // Null therefore means more than "no mesh": the caller's object is on its way out and
        // should not be set up any further.
        engine::GameObject::Destroy(&gameObject);
        return nullptr;
    }
    filter.SetMesh(mesh);
    return mesh;
}

}  // namespace

// Builds the mesh only; no scene object is touched, so a null result here has no side effect.
std::shared_ptr<engine::Mesh> Polygon2D::CreateMesh(const engine::Vector2& UVScale,
                                                    const engine::Vector2& UVOffset,
                                                    PolygonTriangulator2D::Triangulation triangulation) {
    return PolygonTriangulator2D::Triangulate2D(*this, UVScale, UVOffset, triangulation);
}

std::shared_ptr<engine::Mesh> Polygon2D::CreateMesh(engine::GameObject& gameObject,
                                                    const engine::Vector2& UVScale,
                                                    const engine::Vector2& UVOffset,
                                                    PolygonTriangulator2D::Triangulation triangulation) {
    // The mesh is built before Attach runs, and a null one makes Attach destroy the object.
    return Attach(gameObject, PolygonTriangulator2D::Triangulate2D(*this, UVScale, UVOffset, triangulation));
}

std::shared_ptr<engine::Mesh> Polygon2D::CreateMesh3D(engine::GameObject& gameObject, float z,
                                                      const engine::Vector2& UVScale,
                                                      const engine::Vector2& UVOffset, float zSize,
                                                      PolygonTriangulator2D::Triangulation triangulation) {
    return Attach(gameObject,
                  PolygonTriangulator2D::Triangulate3D(*this, z, UVScale, UVOffset, triangulation, zSize));
}

// Computes the texture mapping in two steps, first the scale and then an offset that depends on
// it. On failure both output arguments are left as they were.
bool Polygon2D::GetSpriteUV(const engine::Sprite& sprite, bool flipX, bool flipY,
                            std::optional<engine::Vector2> customUVOffset, engine::Vector2& UVScale,
                            engine::Vector2& UVOffset) {
    const auto& texture = sprite.texture();
    const engine::Rect& rect = sprite.rect();
    // The negated comparisons also reject NaN sizes, which a plain `<= 0` test would let through.
    // Width and height are divisors below, so zero has to stop here.
    if (!texture || texture->width() <= 0 || texture->height() <= 0 || !(rect.width > 0.0f) ||
        !(rect.height > 0.0f) || !std::isfinite(rect.x) || !std::isfinite(rect.y)) {
        engine::Log::Errorf("Polygon2D.SpriteToMesh: sprite \"{}\" has no texture or no area", sprite.name());
        return false;
    }
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    const float rw = rect.width;
    const float rh = rect.height;
    const float ppu = sprite.pixelsPerUnit();
    // The pivot in pixels from the rectangle's corner.
    const engine::Vector2 pivot = sprite.pivot() * engine::Vector2(rw, rh);
    const engine::Rect inTexture{rect.x / tw, rect.y / th, rw / tw, rh / th};

    // Works out to the whole texture's size in world units, not the sprite rectangle's: a 256x128
    // texture at 100 pixels per unit gives (2.56, 1.28).
    UVScale = {(tw / rw) * rw / ppu, (th / rh) * rh / ppu};
    if (flipX) UVScale.x = -UVScale.x;
    if (flipY) UVScale.y = -UVScale.y;
    // Shifts from the texture's centre to the rectangle's centre, plus the pivot's distance from
    // the rectangle's middle as a share of the texture. For a 64x64 rectangle at (64, 0) in a
    // 256x128 texture with a centred pivot, the pivot term is 0 and the offset is (0.375 - 0.5,
    // 0.25 - 0.5) = (-0.125, -0.25).
    UVOffset = {(pivot.x / rw - 0.5f) / (tw / rw) - 0.5f + inTexture.center().x,
                (pivot.y / rh - 0.5f) / (th / rh) - 0.5f + inTexture.center().y};
    const engine::Vector2 custom = customUVOffset.value_or(engine::Vector2(0.0f));
    // The custom offset is in the units of UVScale and is divided by the signed scale, so this
    // must follow the flips. With a scale of 2.56, a custom x of 1.28 adds 0.5, or -0.5 when
    // flipped.
    UVOffset += engine::Vector2(custom.x / UVScale.x, custom.y / UVScale.y);
    return true;
}

namespace {

// The texture mapping of a sprite for SpriteToMesh; false with an error
// line when there is no sprite or it cannot be mapped.
bool SpriteMapping(const engine::GameObject& gameObject, const std::shared_ptr<engine::Sprite>& sprite,
                   bool flipX, bool flipY, std::optional<engine::Vector2> customUVOffset,
                   engine::Vector2& scale, engine::Vector2& offset) {
    if (!sprite) {
        engine::Log::Errorf("Polygon2D.SpriteToMesh: \"{}\" has no sprite", gameObject.name());
        return false;
    }
    return Polygon2D::GetSpriteUV(*sprite, flipX, flipY, customUVOffset, scale, offset);
}

}  // namespace

std::shared_ptr<engine::Mesh> Polygon2D::SpriteToMesh(engine::GameObject& gameObject,
                                                      const std::shared_ptr<engine::Sprite>& sprite,
                                                      bool flipX, bool flipY,
                                                      PolygonTriangulator2D::Triangulation triangulation,
                                                      std::optional<engine::Vector2> customUVOffset) {
    engine::Vector2 scale, offset;
    // Failures in this method come before any mesh work and leave the object intact, unlike a
    // failed triangulation in CreateMesh, which destroys it. Both cases return null.
    if (!SpriteMapping(gameObject, sprite, flipX, flipY, customUVOffset, scale, offset)) return nullptr;
    const PolygonList shapes = Polygon2DList::CreateFromSceneObject(gameObject);
    if (shapes.empty()) {
        engine::Log::Errorf("Polygon2D.SpriteToMesh: \"{}\" has no collider shape to mesh",
                            gameObject.name());
        return nullptr;
    }
    // Only the first polygon is meshed, so further separate paths of a polygon collider are
    // dropped. Paths that became holes of the first one go along with it.
    return shapes.front()->CreateMesh(gameObject, scale, offset, triangulation);
}

std::shared_ptr<engine::Mesh> Polygon2D::SpriteToMesh(engine::GameObject& gameObject, Polygon2D& shape,
                                                      const std::shared_ptr<engine::Sprite>& sprite,
                                                      bool flipX, bool flipY,
                                                      PolygonTriangulator2D::Triangulation triangulation,
                                                      std::optional<engine::Vector2> customUVOffset) {
    engine::Vector2 scale, offset;
    // The shape comes from the caller, so the object needs no collider here.
    if (!SpriteMapping(gameObject, sprite, flipX, flipY, customUVOffset, scale, offset)) return nullptr;
    return shape.CreateMesh(gameObject, scale, offset, triangulation);
}

void Polygon2D::ApplySpriteMaterial(engine::GameObject& gameObject, const engine::Sprite& sprite,
                                    const std::shared_ptr<engine::Material>& material,
                                    const engine::Color& color, const std::string& sortingLayerName,
                                    int sortingLayerID, int sortingOrder) {
    // Without this check, Ensure below could add a renderer to an object that is already being
    // removed.
    if (gameObject.IsDestroying()) return;  // its mesh failed
    engine::MeshRenderer& renderer = Ensure<engine::MeshRenderer>(gameObject);
    renderer.SetSharedMaterial(material);
    if (material) {
        // Writes into the caller's material itself, not a copy, so each object drawn with that
        // same material takes on this texture and colour.
        material->mainTexture = sprite.texture();
        material->color = color;
    } else {
        engine::Log::Errorf("Polygon2D.SpriteToMesh: \"{}\" has no material for its sprite",
                            gameObject.name());
    }
    // Sorting is applied even when the material is missing, so the error above does not cut the
    // setup short.
    renderer.SetSortingLayerName(sortingLayerName);
    renderer.sortingLayerID = sortingLayerID;
    renderer.sortingOrder = sortingOrder;
}

}  // namespace geometry
