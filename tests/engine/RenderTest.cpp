// Headless rendering: sorting, culling, and a screenshot of the first scene.

#include <filesystem>
#include <set>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class RenderTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterBuiltInLoaders();
        device = RenderDevice::CreateHeadless(64, 64);
        ASSERT_NE(device, nullptr);
        Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
        GameObject* cam = GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        Camera* c = cam->AddComponent<Camera>();
        c->orthographicSize = 1.0f;
        c->backgroundColor = Color::Black();
    }
    // A full-screen quad of one colour as a mesh.
    MeshRenderer* Quad(const Color& c, int order, bool clockwise = true) {
        GameObject* g = GameObject::Create("quad");
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
        mesh->colors = {c, c, c, c};
        mesh->triangles = clockwise ? std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}
                                    : std::vector<std::int32_t>{0, 2, 1, 0, 3, 2};
        g->AddComponent<MeshFilter>()->SetMesh(mesh);
        MeshRenderer* r = g->AddComponent<MeshRenderer>();
        r->sortingOrder = order;
        return r;
    }
    Color Centre() {
        auto tex = device->ReadPixels();
        return tex->GetPixel(20, 40);  // off the quads' diagonal
    }
    std::shared_ptr<RenderDevice> device;
};

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopAndBackFacesAreCulled) {
    Quad(Color::Red(), 2);
    Quad(Color::Blue(), 1);
    Frames(1);
    EXPECT_GT(Centre().r, 0.9f);
    EXPECT_LT(Centre().b, 0.1f);

    TearDown();  // a fresh engine and temporary folder for the next case
    SetUp();
    Quad(Color::Green(), 1);
    Quad(Color::Red(), 5, /*clockwise=*/false);
    Frames(1);
    EXPECT_GT(Centre().g, 0.9f) << "a counter-clockwise quad is a back face";
}

TEST_F(RenderTest, SceneScreenshotIsNotBlank) {
    Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
    TearDown();  // a fresh engine and temporary folder for the next case
    SetUp();
    auto big = RenderDevice::CreateHeadless(270, 480);
    Runtime::Get().GetSystem<RenderSystem>().SetDevice(big);
    ASSERT_TRUE(Runtime::Get().scenes().LoadSceneFromText("shot", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#26324AFF"}]},
      {"name": "Crate", "position": [-1, -2, 0], "scale": [2, 2, 1],
       "components": [{"type": "SpriteRenderer", "sprite": "textures/crate"}]},
      {"name": "Hexagon", "position": [0, 1.5, 0], "scale": [1.4, 1.4, 1],
       "components": [{"type": "MeshFilter", "mesh": "meshes/hexagon"},
                      {"type": "MeshRenderer", "material": "materials/stripes"}]}]})"));
    Frames(2);
    const auto file = tempDir() / "shot.png";
    ASSERT_TRUE(big->SaveScreenshot(file.string()));
    auto shot = Texture::LoadFromFile(file.string());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 270);
    // Background, crate and the striped hexagon give many distinct colours.
    std::set<std::tuple<int, int, int>> colours;
    for (const Color& c : shot->GetPixels())
        colours.insert({static_cast<int>(c.r * 8), static_cast<int>(c.g * 8), static_cast<int>(c.b * 8)});
    EXPECT_GE(colours.size(), 5u);
    EXPECT_EQ(log().Count(LogType::Error), 0);
    Paths::SetAssetsRoot({});
}

TEST_F(RenderTest, TrailKeepsPointsForItsTimeAndAtMostFiveHundred) {
    GameObject* g = GameObject::Create("trail");
    TrailRenderer* t = g->AddComponent<TrailRenderer>();
    t->time = 0.1f;
    t->minVertexDistance = 0.01f;
    for (int i = 0; i < 5; ++i) {
        g->transform()->SetPosition({i * 0.1f, 0, 0});
        Frames(1, 0.02f);
    }
    EXPECT_EQ(t->positionCount(), 5);
    Frames(6, 0.02f);  // not moving: old points expire
    EXPECT_LE(t->positionCount(), 1);

    t->time = 1000.0f;
    for (int i = 0; i < 600; ++i) {
        g->transform()->SetPosition({i * 0.1f, 1, 0});
        Frames(1, 0.001f);
    }
    EXPECT_EQ(t->positionCount(), TrailRenderer::kMaxPositions);
    std::vector<Vector3> out(10);
    EXPECT_EQ(t->GetPositions(out), 10);
    EXPECT_NEAR(out[0].x, 10.0f, 1e-4f) << "the oldest of the last 500 points comes first";
}

}  // namespace
