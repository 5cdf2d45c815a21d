// Meshes on scene objects: components added where missing, objects without
// a mesh removed, and sprite textures mapped onto collider-shaped meshes.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "geometry/shapes/Polygon2D.h"
#include "tests/slicing/SettingsFixture.h"
#include "tests/support/PolygonFixtures.h"

using geometry::Polygon2D;
using test_support::MakePolygon;
using Triangulation = geometry::PolygonTriangulator2D::Triangulation;

namespace {

// Checks the step from a polygon, or from a collider and a sprite, to a mesh on a scene object.
// Success leaves a filter and a renderer on the object. When CreateMesh or CreateMesh3D yields no
// mesh, the object itself is destroyed, whereas a refusing SpriteToMesh logs an error and adds no
// filter. The sprite test works out texture coordinates from pixels on its own and compares them
// vertex by vertex.
class Polygon2DMeshTest : public slicing_tests::SettingsTest {};

// Its area is 4, which falls below the minimum of 10 that one of the cases sets.
const test_support::Ring kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// The sprite renderer record SpriteToMesh reads.
struct SpriteRecord {
    // May be null; SpriteToMesh then logs an error and returns null.
    std::shared_ptr<engine::Sprite> sprite;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    engine::Color color = engine::Color::White();
    // Shared with the renderer and changed in place: SpriteToMesh puts the sprite's texture and
    // the record's colour on it.
    std::shared_ptr<engine::Material> material;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace

TEST_F(Polygon2DMeshTest, CreateMeshAddsRendererAndFilter) {
    engine::GameObject* object = engine::GameObject::Create("piece");
    auto polygon = MakePolygon(kSquare);
    const auto mesh = polygon->CreateMesh(*object, {2, 2}, {0, 0}, Triangulation::Advanced);
    ASSERT_TRUE(mesh);
    EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr);
    ASSERT_NE(object->GetComponent<engine::MeshFilter>(), nullptr);
    // The filter holds the returned mesh itself and not a copy, so a change made through either is
    // seen by both.
    EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->sharedMesh, mesh);

    // A second mesh reuses the components.
    auto other = MakePolygon(kSquare);
    other->CreateMesh3D(*object, 1, {2, 2}, {0, 0}, 1, Triangulation::Advanced);
    // The components are counted, because GetComponent alone could not tell one from two.
    EXPECT_EQ(object->GetComponents<engine::MeshFilter>().size(), 1u);
    EXPECT_EQ(object->GetComponents<engine::MeshRenderer>().size(), 1u);
}

TEST_F(Polygon2DMeshTest, NoMeshRemovesTheObject) {
    struct Case {
        const char* name;
        const char* profile;
        bool extruded;
        Triangulation triangulation;
    };
    // Three separate reasons for having no mesh: an area of 4 under a minimum of 10, a
    // triangulation value that matches no path, and Legacy asked to extrude.
    for (const Case& c : std::vector<Case>{
             {"below the minimum area", R"({"garbageCollectorSize": 10})", false, Triangulation::Advanced},
             {"no such path", "{}", false, static_cast<Triangulation>(3)},
             {"extruded Legacy", "{}", true, Triangulation::Legacy}}) {
        ReplaceProfile(c.profile);
        engine::GameObject* object = engine::GameObject::Create("sliver");
        // Taken before the call, because a raw pointer cannot tell afterwards whether its object
        // still exists.
        const engine::Handle<engine::GameObject> handle(object);
        auto polygon = MakePolygon(kSquare);
        const auto mesh = c.extruded ? polygon->CreateMesh3D(*object, 1, {2, 2}, {0, 0}, 1, c.triangulation)
                                     : polygon->CreateMesh(*object, {2, 2}, {0, 0}, c.triangulation);
        EXPECT_EQ(mesh, nullptr) << c.name;
        // Two moments are checked: the handle tests false as soon as the call returns, and get()
        // gives null once a frame has run. Nothing is claimed about get() in between.
        EXPECT_FALSE(handle) << c.name;
        Frames(1);
        EXPECT_EQ(handle.get(), nullptr) << c.name;
    }
}

TEST_F(Polygon2DMeshTest, SpriteToMeshMapsThePivotToItsPlaceInTheTexture) {
    // A 200 x 100 texture; the sprite is its right half, pivot at a quarter.
    auto texture = std::make_shared<engine::Texture>(200, 100);
    // The rectangle is x, y, width and height in pixels, the pivot is a fraction of it, and 100 is
    // the number of pixels per world unit. The pivot's pixel is therefore (100 + 25, 0 + 50) =
    // (125, 50), and the sprite is one unit wide and high.
    auto sprite = engine::Sprite::Create(texture, {100, 0, 100, 100}, {0.25f, 0.5f}, 100);
    struct Case {
        bool flipX, flipY;
        // An offset in world units; 0.5 moves the picture by 50 pixels, a quarter of the texture's
        // width.
        engine::Vector2 custom;
    };
    for (const Case& c :
         std::vector<Case>{{false, false, {0, 0}}, {true, false, {0, 0}}, {false, true, {0.5f, 0}}}) {
        engine::GameObject* object = engine::GameObject::Create("sprite piece");
        object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        SpriteRecord record;
        record.sprite = sprite;
        // Each case gets a new material, since SpriteToMesh writes to it and a shared one would
        // carry values over.
        record.material = std::make_shared<engine::Material>();
        record.color = engine::Color::Red();
        record.sortingLayerID = 3;
        record.sortingOrder = 7;
        record.flipX = c.flipX;
        record.flipY = c.flipY;

        const auto mesh = Polygon2D::SpriteToMesh(*object, record, Triangulation::Advanced, c.custom);
        ASSERT_TRUE(mesh);
        // The loop reads uv by vertex index, so a shorter list has to stop the test here.
        ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            // A local point at x world units from the pivot shows the texel
            // x * ppu pixels from the pivot's pixel (mirrored when flipped).
            const float x = (c.flipX ? -1.0f : 1.0f) * (mesh->vertices[i].x + c.custom.x);
            const float y = (c.flipY ? -1.0f : 1.0f) * (mesh->vertices[i].y + c.custom.y);
            // For a vertex at x = 0.5 without an offset this is (125 + 50) / 200 = 0.875; flipped,
            // x becomes -0.5 and the result is (125 - 50) / 200 = 0.375. The mirror line is the
            // pivot and not the middle of the sprite.
            const float u = (100 + 25 + x * 100) / 200;
            const float v = (0 + 50 + y * 100) / 100;
            EXPECT_NEAR(mesh->uv[i].x, u, 1e-5f) << i;
            EXPECT_NEAR(mesh->uv[i].y, v, 1e-5f) << i;
        }
        auto* renderer = object->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sharedMaterial(), record.material);
        EXPECT_EQ(record.material->mainTexture, texture);
        EXPECT_EQ(record.material->color, engine::Color::Red());
        EXPECT_EQ(renderer->sortingLayerID, 3);
        EXPECT_EQ(renderer->sortingOrder, 7);
    }
}

TEST_F(Polygon2DMeshTest, SpriteToMeshRefusesWhatItCannotMap) {
    auto texture = std::make_shared<engine::Texture>(64, 64);
    struct Case {
        const char* name;
        std::shared_ptr<engine::Sprite> sprite;
        bool collider;
    };
    // Each case spoils one input and leaves the other usable, so a refusal can be put down to that
    // input.
    for (const Case& c :
         std::vector<Case>{{"no sprite", nullptr, true},
                           {"empty rect", engine::Sprite::Create(texture, {0, 0, 0, 64}), true},
                           {"no collider", engine::Sprite::Create(texture, {0, 0, 64, 64}), false}}) {
        // Errors are counted per case, so those of the case before must not remain.
        log().Clear();
        engine::GameObject* object = engine::GameObject::Create("piece");
        if (c.collider) object->AddComponent<engine::BoxCollider2D>();
        SpriteRecord record;
        record.sprite = c.sprite;
        record.material = std::make_shared<engine::Material>();
        EXPECT_EQ(Polygon2D::SpriteToMesh(*object, record, Triangulation::Advanced), nullptr) << c.name;
        // At least one error is asked for; the number and the wording are left open.
        EXPECT_GE(log().Count(engine::LogType::Error), 1) << c.name;
        EXPECT_EQ(object->GetComponent<engine::MeshFilter>(), nullptr) << c.name;
    }
}
