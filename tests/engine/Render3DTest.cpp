// Perspective drawing: meshes in painter's order, clipping at the near
// plane, lines that face the camera and texts in the world.

#include <algorithm>
#include <array>

#include "engine/core/ObjectSerializer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/WorldText.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Offscreen.h"

using namespace engine;
using test_support::Near;

namespace {

constexpr int kSize = 128;
const Color kBackground{0.1f, 0.1f, 0.1f, 1.0f};
// +x, -x, +y, -y, +z, -z
const std::array<Color, 6> kFaces = {Color::Red(),      Color{0, 1, 1, 1}, Color::Green(),
                                     Color{1, 0, 1, 1}, Color::Blue(),     Color{1, 1, 0, 1}};

class Render3DTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        device = test_support::UseOffscreen(kSize, kSize);
        ASSERT_NE(device, nullptr);
        camera = test_support::AddMainCamera(kBackground);
        camera->orthographic = false;
        camera->fieldOfView = 60.0f;
    }
    void Look(const Vector3& position, const Vector3& euler) {
        camera->transform()->SetPosition(position);
        camera->transform()->SetEulerAngles(euler);
    }
    MeshRenderer* AddMesh(std::shared_ptr<Mesh> mesh, const Vector3& position = Vector3(0.0f)) {
        GameObject* g = GameObject::Create(mesh->name());
        g->transform()->SetPosition(position);
        g->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
        return g->AddComponent<MeshRenderer>();
    }
    std::shared_ptr<Texture> Shot(const std::string& name = "") {
        Frames(1);
        if (!name.empty()) {
            EXPECT_TRUE(device->SaveScreenshot(test_support::ScreenshotPath(name, tempDir())));
        }
        return device->ReadPixels();
    }
    // The pixel where a world point lands.
    static Color At(const Texture& shot, const Camera& cam, const Vector3& world) {
        const Vector3 s = cam.WorldToScreenPoint(world);
        return shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    std::shared_ptr<RenderDevice> device;
    Camera* camera = nullptr;
};

TEST_F(Render3DTest, ACubeShowsTheFacesTurnedToTheCameraFromAnySide) {
    AddMesh(MakeCube(2.0f, kFaces));
    const struct {
        const char* name;
        Vector3 position, euler;
        size_t face;  // seen at the centre
    } cases[] = {
        {"front", {0, 0, -5}, {0, 0, 0}, 5},  {"back", {0, 0, 5}, {0, 180, 0}, 4},
        {"right", {5, 0, 0}, {0, -90, 0}, 0}, {"left", {-5, 0, 0}, {0, 90, 0}, 1},
        {"above", {0, 5, 0}, {90, 0, 0}, 2},  {"below", {0, -5, 0}, {-90, 0, 0}, 3},
    };
    for (const auto& c : cases) {
        Look(c.position, c.euler);
        auto shot = Shot();
        EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), kFaces[c.face])) << c.name;
        EXPECT_TRUE(Near(shot->GetPixel(2, 2), kBackground)) << c.name << ": the corner is empty";
    }

    // From a corner three faces show, each on its own side of the centre.
    Look({4, 4, -4}, {35.26f, -45, 0});
    auto shot = Shot("cube-corner.png");
    EXPECT_TRUE(Near(At(*shot, *camera, {0.5f, 1, -0.5f}), kFaces[2])) << "top";
    EXPECT_TRUE(Near(At(*shot, *camera, {1, -0.3f, -0.6f}), kFaces[0])) << "right side";
    EXPECT_TRUE(Near(At(*shot, *camera, {0.6f, -0.3f, -1}), kFaces[5])) << "front side";
}

TEST_F(Render3DTest, NearerTrianglesCoverFartherOnesWhateverTheirOrderInTheMesh) {
    // Two front faces of one mesh: the far one comes last, and without
    // sorting it would be drawn over the near one.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("two squares");
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0},
                      {-2, -2, 3}, {-2, 2, 3}, {2, 2, 3}, {2, -2, 3}};
    mesh->colors = {Color::Green(), Color::Green(), Color::Green(), Color::Green(),
                    Color::Red(),   Color::Red(),   Color::Red(),   Color::Red()};
    mesh->triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    AddMesh(mesh);
    // A second object, nearer than the mesh's origin but farther than its
    // near square, drawn between the two.
    GameObject* far = GameObject::Create("far cube");
    far->transform()->SetPosition({0, 0, 1.5f});
    far->AddComponent<MeshFilter>()->SetMesh(MakeCube(
        0.5f, {Color::Blue(), Color::Blue(), Color::Blue(), Color::Blue(), Color::Blue(), Color::Blue()}));
    far->AddComponent<MeshRenderer>();
    Look({0, 0, -5}, {0, 0, 0});
    auto shot = Shot("two-squares.png");
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), Color::Green())) << "near square over the rest";
    EXPECT_TRUE(Near(At(*shot, *camera, {1.6f, 1.6f, 3}), Color::Red())) << "far square round it";
}

TEST_F(Render3DTest, TrianglesBehindTheCameraAreClippedAtTheNearPlane) {
    // A floor running from behind the camera to far in front of it.
    auto floor = std::make_shared<Mesh>();
    floor->SetName("floor");
    floor->vertices = {{-20, -1, -30}, {-20, -1, 30}, {20, -1, 30}, {20, -1, -30}};
    floor->colors.assign(4, Color::Green());
    floor->triangles = {0, 1, 2, 0, 2, 3};
    AddMesh(floor);
    Look({0, 0, -10}, {0, 0, 0});
    auto shot = Shot("floor.png");
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, 4), Color::Green())) << "the floor at the bottom edge";
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize - 4), kBackground)) << "the sky above it";
    EXPECT_TRUE(Near(shot->GetPixel(4, kSize - 4), kBackground)) << "nothing folds over from behind";
}

TEST_F(Render3DTest, LinesFaceThePerspectiveCamera) {
    GameObject* g = GameObject::Create("lines");
    auto* across = g->AddComponent<LineRenderer>();
    across->positions = {{-2, 0, 0}, {2, 0, 0}};
    across->startWidth = across->endWidth = 0.2f;
    across->startColor = across->endColor = Color::Red();
    // Straight away from the camera: flat in the x-y plane it would have no
    // width at all.
    GameObject* h = GameObject::Create("depth line");
    auto* away = h->AddComponent<LineRenderer>();
    away->positions = {{1, 1, 0}, {1, 1, 20}};
    away->startWidth = away->endWidth = 0.2f;
    away->startColor = away->endColor = Color::Green();
    Look({0, 0, -5}, {0, 0, 0});
    auto shot = Shot("lines.png");
    EXPECT_TRUE(Near(At(*shot, *camera, {-1, 0, 0}), Color::Red()));
    EXPECT_TRUE(Near(At(*shot, *camera, {-1, 0.4f, 0}), kBackground)) << "no wider than its width";
    EXPECT_TRUE(Near(At(*shot, *camera, {1, 1, 4}), Color::Green()));

    // Seen from above, where a strip in the x-y plane shows only its edge,
    // the first line still shows its width.
    Look({0, 8, 0}, {90, 0, 0});
    shot = Shot();
    EXPECT_TRUE(Near(At(*shot, *camera, {0, 0, 0}), Color::Red()));
}

TEST_F(Render3DTest, AWorldTextLoadsFromSceneDataUnderItsOwnName) {
    auto made = engine::ObjectSerializer::Load(nlohmann::json::parse(R"([
      {"name": "label", "components": [{"type": "WorldText", "text": "HUD", "fontSize": 12,
                                         "enableVertexGradient": true}]}])"));
    ASSERT_EQ(made.size(), 1u);
    auto* text = made[0]->GetComponent<WorldText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "HUD");
    EXPECT_FLOAT_EQ(text->fontSize, 12.0f);
    EXPECT_TRUE(text->enableVertexGradient);
    const nlohmann::json written = engine::ObjectSerializer::Snapshot(*made[0]);
    EXPECT_TRUE(std::any_of(written["components"].begin(), written["components"].end(),
                            [](const nlohmann::json& c) { return c.value("type", "") == "WorldText"; }));
}

TEST_F(Render3DTest, AWorldTextDrawsItsColourOrItsCornerGradient) {
    GameObject* g = GameObject::Create("label");
    auto* text = g->AddComponent<WorldText>();
    text->text = "HUD";
    text->fontSize = 10.0f;
    text->color = Color::Red();
    Look({0, 0, -5}, {0, 0, 0});

    // The text's pixels: the part of its quad that the glyphs cover.
    struct Ink {
        int count = 0, left = kSize, right = -1;
        Color top{0, 0, 0, 0}, bottom{0, 0, 0, 0};  // summed over the upper and lower thirds
    };
    auto ink = [&](const Texture& shot) {
        Ink out;
        const Rect r = text->localRect();
        const float lo = camera->WorldToScreenPoint(g->transform()->TransformPoint({0, r.yMin(), 0})).y;
        const float hi = camera->WorldToScreenPoint(g->transform()->TransformPoint({0, r.yMax(), 0})).y;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Color c = shot.GetPixel(x, y);
                if (Near(c, kBackground, 0.3f)) continue;
                ++out.count;
                out.left = std::min(out.left, x);
                out.right = std::max(out.right, x);
                const float third = (hi - lo) / 3.0f;
                Color* band = y > hi - third ? &out.top : y < lo + third ? &out.bottom : nullptr;
                if (band) *band = {band->r + c.r, band->g + c.g, band->b + c.b, 1};
            }
        return out;
    };
    auto shot = Shot("text.png");
    const Ink plain = ink(*shot);
    ASSERT_GT(plain.count, 50) << "the glyphs show";
    EXPECT_GT(plain.top.r, 10 * (plain.top.g + plain.top.b)) << "red text";
    const Rect r = text->localRect();
    EXPECT_NEAR(r.height, 1.0f, 0.3f) << "font size 10: a line about a unit tall";
    EXPECT_NEAR(r.center().x, 0.0f, 1e-3f);
    EXPECT_NEAR(r.center().y, 0.0f, 1e-3f);

    // Twice the scale, twice as wide on screen.
    g->transform()->SetLocalScale({2, 2, 2});
    const Ink big = ink(*Shot());
    EXPECT_NEAR(static_cast<float>(big.right - big.left), 2.0f * (plain.right - plain.left), 4.0f);
    g->transform()->SetLocalScale({1, 1, 1});

    // A gradient: red at the top, blue at the bottom, times the white colour.
    text->color = Color::White();
    text->enableVertexGradient = true;
    text->colorGradient = {Color::Red(), Color::Red(), Color::Blue(), Color::Blue()};
    const Ink graded = ink(*Shot("text-gradient.png"));
    EXPECT_GT(graded.top.r, 2 * graded.top.b) << "red towards the top";
    EXPECT_GT(graded.bottom.b, 2 * graded.bottom.r) << "blue towards the bottom";

    // Turned away, it is drawn from behind too.
    g->transform()->SetEulerAngles({0, 180, 0});
    EXPECT_GT(ink(*Shot()).count, 50);
}

}  // namespace
