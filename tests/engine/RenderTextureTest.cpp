// Render textures: a camera with a target draws into it (each frame and on
// Render) and not to the screen; temporary textures come back from a pool.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Offscreen.h"

using namespace engine;
using test_support::Near;

namespace {

class RenderTextureTest : public test_support::EngineTest {};

// A red square from (-0.5, -0.5) to (0.5, 0.5).
void RedSquare() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->colors = std::vector<Color>(4, Color::Red());
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    GameObject* g = GameObject::Create("square");
    g->AddComponent<MeshFilter>()->SetMesh(mesh);
    g->AddComponent<MeshRenderer>();
}

TEST_F(RenderTextureTest, ACameraWithATargetDrawsIntoItInsteadOfTheScreen) {
    auto screen = test_support::UseOffscreen(40, 40);
    ASSERT_NE(screen, nullptr);
    Camera* cam = test_support::AddMainCamera(Color::Blue());
    cam->orthographicSize = 1.0f;
    RedSquare();
    auto target = std::make_shared<RenderTexture>(20, 10);
    cam->targetTexture = target;
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f) << "the target's shape, not the screen's";

    Frames(1);
    auto pixels = target->ReadPixels();
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->width(), 20);
    // The view is 4 x 2 units over 20 x 10 pixels: the square is 5 pixels wide.
    EXPECT_TRUE(Near(pixels->GetPixel(10, 5), Color::Red()));
    EXPECT_TRUE(Near(pixels->GetPixel(6, 5), Color::Blue()));
    EXPECT_TRUE(Near(pixels->GetPixel(13, 5), Color::Blue()));
    EXPECT_TRUE(Near(screen->ReadPixels()->GetPixel(20, 20), Color::Black()))
        << "the screen is not drawn by a camera with a target";

    cam->targetTexture = nullptr;
    Frames(1);
    EXPECT_TRUE(Near(screen->ReadPixels()->GetPixel(20, 20), Color::Red()));

    // Render draws now, into the target.
    auto other = std::make_shared<RenderTexture>(8, 8);
    cam->targetTexture = other;
    cam->backgroundColor = Color::Green();
    cam->Render();
    EXPECT_TRUE(Near(other->ReadPixels()->GetPixel(0, 0), Color::Green()));
}

// Screen points of a camera with a target are the target's pixels: the
// square's corner (0.5, 0.5) lies at pixel (12.5, 7.5) of the 20 x 10 view.
TEST_F(RenderTextureTest, ACameraWithATargetMapsPointsToTheTargetsPixels) {
    ASSERT_NE(test_support::UseOffscreen(40, 40), nullptr);
    Camera* cam = test_support::AddMainCamera(Color::Blue());
    cam->orthographicSize = 1.0f;
    cam->targetTexture = std::make_shared<RenderTexture>(20, 10);
    EXPECT_EQ(cam->pixelWidth(), 20);
    EXPECT_EQ(cam->pixelHeight(), 10);
    const Vector3 corner = cam->WorldToScreenPoint({0.5f, 0.5f, 0});
    EXPECT_NEAR(corner.x, 12.5f, 1e-4f);
    EXPECT_NEAR(corner.y, 7.5f, 1e-4f);
    const Vector3 back = cam->ScreenToWorldPoint({12.5f, 7.5f, 10});
    EXPECT_NEAR(back.x, 0.5f, 1e-4f);
    EXPECT_NEAR(back.y, 0.5f, 1e-4f);
    cam->targetTexture = nullptr;
    EXPECT_EQ(cam->pixelWidth(), 40) << "the screen's without a target";
}

TEST_F(RenderTextureTest, TemporaryTexturesAreReusedBySizeAndDepth) {
    auto a = RenderTexture::GetTemporary(16, 16, 24);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(a);  // twice is once
    EXPECT_NE(RenderTexture::GetTemporary(16, 16, 0), a) << "another depth";
    EXPECT_EQ(RenderTexture::GetTemporary(16, 16, 24), a);
    EXPECT_NE(RenderTexture::GetTemporary(16, 16, 24), a) << "lent once";
    RenderTexture::ReleaseTemporary(nullptr);
}

}  // namespace
