// Image and text geometry beyond a plain quad: tiled sprites, and the
// shadow and outline effects that add offset copies of a graphic's mesh.

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

// Most tests here examine vertices and need no device; only the shadow test creates one and reads
// pixels. The canvas is made after the screen size is set.
class UiMeshEffectTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterBuiltInLoaders();
        Screen::SetSize(400, 400);
        canvas = ui_test::MakeCanvas();
    }
    // Lays out first, so the graphic has its rectangle, then lets it fill a fresh mesh. Positions
    // are relative to the graphic, so a centred 100 wide image runs from -50 to 50. Effects are
    // not applied here; a test that wants one calls ModifyMesh itself.
    UIMesh MeshOf(Graphic* g) {
        Runtime::Get().GetSystem<UISystem>().UpdateLayout({400, 400});
        UIMesh mesh;
        g->OnPopulateMesh(mesh);
        return mesh;
    }
    Canvas* canvas = nullptr;
};

// The sprite is the middle half of an 80x20 texture: 40x20 canvas units.
std::shared_ptr<Sprite> HalfSprite() {
    // Pixels 20 to 60 of 80 give u from 0.25 to 0.75; the full height gives v from 0 to 1.
    return Sprite::Create(std::make_shared<Texture>(80, 20), {20, 0, 40, 20});
}

TEST_F(UiMeshEffectTest, TiledImageRepeatsTheSpriteAndCutsTheLastTiles) {
    Image* img = ui_test::MakeImage(canvas->transform(), "tiles", {100, 30}, {0, 0});
    img->sprite = HalfSprite();
    img->type = Image::Type::Tiled;
    const UIMesh mesh = MeshOf(img);
    // Fatal, because the vertices are indexed directly below.
    ASSERT_EQ(mesh.vertices.size(), 6u * 4u) << "2.5 tiles wide, 1.5 tall: 3 x 2 quads";
    EXPECT_NEAR(mesh.Area(), 100.0f * 30.0f, 0.01f);
    // Bottom row, left to right: x spans and u spans (bottom-left, top-right corners).
    const float xs[3][2] = {{-50, -10}, {-10, 30}, {30, 50}};
    // The third tile has 20 of its 40 units left, so its u stops halfway: 0.25 + 0.5 / 2 = 0.5. It
    // is cut, not squeezed.
    const float us[3][2] = {{0.25f, 0.75f}, {0.25f, 0.75f}, {0.25f, 0.5f}};
    for (int q = 0; q < 3; ++q) {
        // Four vertices per quad, with the bottom-left first and the top-right third. Quads run
        // left to right, beginning with the bottom row.
        const UIVertex& lo = mesh.vertices[static_cast<size_t>(q) * 4];
        const UIVertex& hi = mesh.vertices[static_cast<size_t>(q) * 4 + 2];
        EXPECT_NEAR(lo.position.x, xs[q][0], 1e-4f) << "tile " << q;
        EXPECT_NEAR(hi.position.x, xs[q][1], 1e-4f) << "tile " << q;
        EXPECT_NEAR(lo.uv.x, us[q][0], 1e-5f) << "tile " << q;
        EXPECT_NEAR(hi.uv.x, us[q][1], 1e-5f) << "tile " << q;
        EXPECT_NEAR(hi.uv.y, 1.0f, 1e-5f) << "a full tile row";
    }
    // Quad 5 is the last of the top row. That row runs from y = 5 to 15, half of a tile 20 high,
    // so v ends at 0.5.
    const UIVertex& topRight = mesh.vertices[5 * 4 + 2];
    EXPECT_NEAR(topRight.position.y, 15.0f, 1e-4f);
    EXPECT_NEAR(topRight.uv.y, 0.5f, 1e-5f) << "the top row is cut at half a tile";

    img->sprite = nullptr;
    EXPECT_EQ(MeshOf(img).vertices.size(), 4u) << "without a sprite, one plain quad";
}

TEST_F(UiMeshEffectTest, TinyTilesAreBoundedAndSimpleImagesStayOneQuad) {
    Image* img = ui_test::MakeImage(canvas->transform(), "tiles", {400, 400}, {0, 0});
    // One pixel at such a high density makes a tile so small that covering 400 x 400 would take an
    // enormous number of quads.
    img->sprite = Sprite::Create(std::make_shared<Texture>(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f}, 10000.0f);
    img->type = Image::Type::Tiled;
    const UIMesh tiled = MeshOf(img);
    // At most 16384 quads of four vertices, 65536 in all. To stay within this, the tiles are
    // enlarged rather than left out, so the two corner checks must still hold.
    EXPECT_LE(tiled.vertices.size(), 4u * 16384u);
    ASSERT_FALSE(tiled.vertices.empty());
    EXPECT_EQ(tiled.vertices.front().position, Vector2(-200, -200));
    // Second from the end is the top-right vertex of the last quad.
    EXPECT_EQ(tiled.vertices[tiled.vertices.size() - 2].position, Vector2(200, 200))
        << "the grown tiles still end at the rectangle's corner";
    img->type = Image::Type::Simple;
    EXPECT_EQ(MeshOf(img).vertices.size(), 4u);
}

TEST_F(UiMeshEffectTest, OutlineAddsFourOffsetCopiesBehindTheGraphic) {
    Image* img = ui_test::MakeImage(canvas->transform(), "box", {10, 10}, {0, 0}, {1, 1, 1, 0.5f});
    auto* outline = img->gameObject()->AddComponent<Outline>();
    outline->effectColor = {1, 0, 0, 1};
    outline->effectDistance = {2, 3};
    UIMesh mesh = MeshOf(img);
    // Changes the mesh in place: one quad becomes five, the four copies first and the graphic
    // last, so that it is drawn over them.
    outline->ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 5u * 4u);
    ASSERT_EQ(mesh.indices.size(), 5u * 6u);
    // The offsets by position in the mesh: each sign combination of the distance, then the
    // untouched original.
    const std::vector<Vector2> offsets{{2, 3}, {2, -3}, {-2, 3}, {-2, -3}, {0, 0}};
    for (size_t copy = 0; copy < offsets.size(); ++copy) {
        const UIVertex& v = mesh.vertices[copy * 4];
        // The first vertex of a quad is the box's bottom left, (-5, -5); copy 1 with (2, -3) must
        // have it at (-3, -8).
        EXPECT_EQ(v.position, Vector2(-5, -5) + offsets[copy]) << "copy " << copy;
        const bool original = copy == 4;
        // Green tells the two apart: the white graphic has 1, the red effect 0. The effect's own
        // alpha of 1 times the graphic's 0.5 gives 0.5 everywhere.
        EXPECT_FLOAT_EQ(v.color.g, original ? 1.0f : 0.0f) << "copy " << copy;
        EXPECT_FLOAT_EQ(v.color.a, 0.5f) << "the graphic's alpha scales the effect's";
        // Each copy's indices must point to its own vertices: copy 2 starts at index 12, which
        // must hold 8.
        EXPECT_EQ(mesh.indices[copy * 6], static_cast<std::int32_t>(copy * 4));
    }
}

TEST_F(UiMeshEffectTest, ShadowedTextDrawsItsGlyphsAgainAtTheOffset) {
    auto device = RenderDevice::CreateHeadless(200, 100);
    ASSERT_NE(device, nullptr);
    Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    auto* rt = ui_test::MakeRect(canvas->transform(), "text", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100},
                                 {0, 0});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->text = "HH";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    auto* shadow = rt->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = {1, 0, 0, 1};
    // Right and down. The offset is small next to the glyphs, so the text hides part of its
    // shadow.
    shadow->effectDistance = {12, -10};

    // Centres of the white (glyph) and red (shadow) pixels.
    struct Centre {
        Vector2 sum{0.0f};
        int n = 0;
        // Valid only when pixels were counted; the checks for more than 50 come before its first
        // use for that reason.
        Vector2 at() const { return sum / static_cast<float>(n); }
    };
    // The ASSERT inside leaves only this lambda, not the test. The counts then stay zero, and the
    // checks after the first call stop the test.
    auto read = [&](Centre& white, Centre& red) {
        Frames(1);
        auto screen = device->ReadPixels();
        ASSERT_NE(screen, nullptr);
        for (int y = 0; y < screen->height(); ++y)
            for (int x = 0; x < screen->width(); ++x) {
                const Color c = screen->GetPixel(x, y);
                // Blended edge pixels mostly fall between the thresholds and are counted for
                // neither colour.
                Centre* into = c.r > 0.8f && c.g > 0.8f ? &white : c.r > 0.8f && c.g < 0.2f ? &red : nullptr;
                if (into) {
                    into->sum += Vector2(static_cast<float>(x), static_cast<float>(y));
                    ++into->n;
                }
            }
    };
    Centre white, red;
    read(white, red);
    ASSERT_GT(white.n, 50);
    ASSERT_GT(red.n, 50);
    // The tolerance of 4 allows for the covered part of the shadow, which pulls the centre of the
    // visible red away from the exact offset.
    EXPECT_NEAR(red.at().x - white.at().x, 12.0f, 4.0f);
    EXPECT_NEAR(red.at().y - white.at().y, -10.0f, 4.0f);

    shadow->SetEnabled(false);
    // Fresh counters, since read adds to whatever is already in them.
    Centre white2, red2;
    read(white2, red2);
    EXPECT_EQ(red2.n, 0) << "a disabled effect draws nothing";
}

}  // namespace
