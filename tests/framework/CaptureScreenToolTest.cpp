// Screen capture, camera capture, the saved screenshot, picture downloads
// from a real server on 127.0.0.1, bilinear resizing and lent render
// textures, on the headless engine.

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "framework/core/base/CoroutineTool.h"
#include "framework/core/tools/render/CaptureScreenTool.h"
#include "framework/core/tools/render/DynamicRenderTexture.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/Offscreen.h"

namespace Corvane::test {
namespace {

using engine::Color;
using engine::Texture;
using test_support::Near;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

class CaptureScreenToolTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_NE(test_support::UseOffscreen(64, 64), nullptr);
        camera = test_support::AddMainCamera(Color::Black());
        camera->orthographicSize = 1.0f;  // the view is (-1, -1) to (1, 1)
    }
    // A flat rectangle of one colour from (x0, y0) to (x1, y1) at depth z.
    static void Quad(Color c, float x0, float y0, float x1, float y1, float z = 0.0f) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
        mesh->colors = {c, c, c, c};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        engine::GameObject* g = engine::GameObject::Create("quad");
        g->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        g->AddComponent<engine::MeshRenderer>();
    }
    // Red, green, blue and white quarters: bottom left, bottom right, top
    // left, top right.
    static void Quarters() {
        Quad(kRed, -1, -1, 0, 0);
        Quad(kGreen, 0, -1, 1, 0);
        Quad(kBlue, -1, 0, 0, 1);
        Quad(kWhite, 0, 0, 1, 1);
    }
    // Runs `routine` on the framework's host until `done` holds.
    void Run(engine::Routine routine, const std::shared_ptr<Texture>& result) {
        CoroutineTool::I()->StartCoroutine(std::move(routine));
        ASSERT_TRUE(FramesUntil([&] { return result != nullptr; }));
    }
    engine::Camera* camera = nullptr;
};

// A texture whose red channel is x / 4 and green channel y / 4.
std::shared_ptr<Texture> Ramp(int w, int h) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, {x * 0.25f, y * 0.25f, 0, 1});
    t->Apply();
    return t;
}

TEST_F(CaptureScreenToolTest, AScreenshotReadBackAndResizedMatchesThePatternDrawn) {
    Quarters();
    std::shared_ptr<Texture> shot;
    Run(CaptureScreenTool::CaptureScreen({0, 0, 64, 64}, [&](std::shared_ptr<Texture> t) { shot = t; }),
        shot);
    ASSERT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->format(), engine::TextureFormat::RGB24);
    EXPECT_TRUE(HasLog(engine::LogType::Info, "----> CaptureScreen callback "));

    auto small = CaptureScreenTool::SizeTextureBilinear(shot, {8, 8});
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->width(), 8);
    ASSERT_EQ(small->height(), 8);
    // Each target pixel reads source pixel 8 x (column, row) and its
    // neighbours: inside one quarter everywhere.
    const struct {
        int x, y;
        Color expected;
    } cases[] = {{0, 0, kRed},  {3, 3, kRed},  {4, 0, kGreen}, {7, 3, kGreen},
                 {0, 4, kBlue}, {3, 7, kBlue}, {4, 4, kWhite}, {7, 7, kWhite}};
    for (const auto& c : cases) EXPECT_TRUE(Near(small->GetPixel(c.x, c.y), c.expected)) << c.x << "," << c.y;

    // A rectangle of the screen: its lower left corner lands at (0, 0).
    shot = nullptr;
    Run(CaptureScreenTool::CaptureScreen({28.0f, 30.0f, 10.0f, 6.0f},
                                         [&](std::shared_ptr<Texture> t) { shot = t; }),
        shot);
    EXPECT_EQ(shot->width(), 10);
    EXPECT_TRUE(Near(shot->GetPixel(0, 0), kRed));
    EXPECT_TRUE(Near(shot->GetPixel(9, 5), kWhite));
}

TEST_F(CaptureScreenToolTest, ACaptureRectangleDropsItsFraction) {
    std::shared_ptr<Texture> shot;
    Run(CaptureScreenTool::CaptureScreen({0, 0, 100.9f, 2.5f}, [&](std::shared_ptr<Texture> t) { shot = t; }),
        shot);
    EXPECT_EQ(shot->width(), 100);
    EXPECT_EQ(shot->height(), 2);
    EXPECT_TRUE(log().Contains("outside the 64x64 screen")) << "a rectangle past the screen is reported";
}

TEST_F(CaptureScreenToolTest, CaptureByCameraRendersThatCameraOnly) {
    Quarters();
    engine::GameObject* eye = engine::GameObject::Create("side");
    eye->transform()->SetPosition({0.5f, 0.5f, -10});  // looks at the white quarter
    auto* side = eye->AddComponent<engine::Camera>();
    side->orthographicSize = 0.25f;
    side->backgroundColor = Color::Black();

    std::shared_ptr<Texture> shot;
    Run(CaptureScreenTool::CaptureScreenByCamera(side, [&](std::shared_ptr<Texture> t) { shot = t; }), shot);
    ASSERT_EQ(shot->width(), 64);
    EXPECT_TRUE(Near(shot->GetPixel(2, 2), kWhite));
    EXPECT_TRUE(Near(shot->GetPixel(61, 61), kWhite));
    EXPECT_EQ(side->targetTexture, nullptr) << "the camera draws to the screen again";
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Info, "----> CaptureScreen callback "));
}

TEST_F(CaptureScreenToolTest, SavingTwiceReplacesTheScreenShotFile) {
    Quad(kRed, -1, -1, 1, 1);
    std::shared_ptr<Texture> shot;
    Run(CaptureScreenTool::CaptureScreenSave({0, 0, 64, 64}, [&](std::shared_ptr<Texture> t) { shot = t; }),
        shot);
    const std::string file = CaptureScreenTool::ScreenShotFile();
    EXPECT_EQ(std::filesystem::path(file).filename(), "ScreenShot.png");
    auto saved = Texture::LoadFromFile(file);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(Near(saved->GetPixel(32, 32), kRed));
    EXPECT_TRUE(HasLog(engine::LogType::Info, "----> GetCapture callback "));

    Quad(kBlue, -1, -1, 1, 1, -1.0f);  // nearer: covers the red one
    shot = nullptr;
    Run(CaptureScreenTool::CaptureScreenSave({0, 0, 64, 64}, [&](std::shared_ptr<Texture> t) { shot = t; }),
        shot);
    saved = Texture::LoadFromFile(file);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(Near(saved->GetPixel(32, 32), kBlue));
}

TEST_F(CaptureScreenToolTest, BilinearResizeKeepsItsSizesAndEdges) {
    auto ramp = Ramp(3, 3);
    const float byte = 1.5f / 255.0f;

    auto half = CaptureScreenTool::ScaleTextureBilinear(ramp, 0.5f);
    ASSERT_EQ(half->width(), 2) << "ceil of 1.5";
    ASSERT_EQ(half->height(), 2);
    // A step of 2 reads the source's corners.
    EXPECT_NEAR(half->GetPixel(1, 0).r, 0.5f, byte);
    EXPECT_NEAR(half->GetPixel(1, 1).g, 0.5f, byte);

    auto twice = CaptureScreenTool::ScaleTextureBilinear(ramp, 2.0f);
    ASSERT_EQ(twice->width(), 6);
    ASSERT_EQ(twice->height(), 6);
    const struct {
        int column;
        float red;
    } columns[] = {{0, 0.0f}, {1, 0.125f}, {2, 0.25f}, {3, 0.375f}, {4, 0.5f}, {5, 0.5f}};
    for (const auto& c : columns) EXPECT_NEAR(twice->GetPixel(c.column, 2).r, c.red, byte) << c.column;
    EXPECT_NEAR(twice->GetPixel(0, 5).g, 0.5f, byte) << "the last row repeats the edge";

    auto same = CaptureScreenTool::SizeTextureBilinear(ramp, {3, 3});
    EXPECT_EQ(same->rgba(), ramp->rgba());

    EXPECT_EQ(CaptureScreenTool::ScaleTextureBilinear(ramp, 0.0f), nullptr);
    EXPECT_EQ(CaptureScreenTool::SizeTextureBilinear(ramp, {1e9f, 2}), nullptr);
    EXPECT_EQ(CaptureScreenTool::SizeTextureBilinear(nullptr, {2, 2}), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error), 3);
}

TEST_F(CaptureScreenToolTest, DownloadsAPictureAndRefusesOtherSchemesAndLargeBodies) {
    auto picture = Ramp(3, 2);
    const std::string png = picture->EncodeToPNG();
    ASSERT_FALSE(png.empty());
    test_support::LocalHttpServer http;
    http.server().Get("/p.png", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(png, "image/png");
    });
    http.server().Get("/big.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(CaptureScreenTool::kMaxImageBytes + 1, 'x'), "image/png");
    });
    http.server().Get("/missing.png",
                      [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    http.Start();

    std::shared_ptr<Texture> got;
    Run(CaptureScreenTool::GetDownLoadImage({}, http.url("/p.png"),
                                            [&](std::shared_ptr<Texture> t) { got = t; }),
        got);
    EXPECT_EQ(got->width(), 3);
    EXPECT_EQ(got->height(), 2);
    EXPECT_TRUE(Near(got->GetPixel(2, 1), {0.5f, 0.25f, 0, 1}, 0.01f));
    EXPECT_TRUE(
        HasLog(engine::LogType::Info, "---> texture.width 3 texture.height 2 url " + http.url("/p.png")));

    // Refusals: an error line and no callback; a failed request ends quietly.
    const struct {
        std::string url;
        std::string error;
    } refused[] = {
        {"ftp://127.0.0.1/p.png", "only http and https"},
        {"file:///etc/passwd", "only http and https"},
        {http.url("/big.png"), "larger than"},
        {http.url("/missing.png"), ""},
    };
    for (const auto& c : refused) {
        log().Clear();
        bool called = false;
        auto routine = CoroutineTool::I()->StartCoroutine(
            CaptureScreenTool::GetDownLoadImage({}, c.url, [&](std::shared_ptr<Texture>) { called = true; }));
        ASSERT_TRUE(FramesUntil([&] { return !routine.running(); })) << c.url;
        EXPECT_FALSE(called) << c.url;
        if (c.error.empty())
            EXPECT_EQ(log().Count(engine::LogType::Error), 0) << c.url;
        else
            EXPECT_TRUE(log().Contains(c.error)) << c.url;
    }
}

class DynamicRenderTextureTest : public CaptureScreenToolTest {
protected:
    DynamicRenderTexture* Lender(const std::string& name, bool immediately) {
        engine::GameObject* g = engine::GameObject::Create("lender");
        auto* d = g->AddComponent<DynamicRenderTexture>();
        d->_camera = camera;
        d->textureName = name;
        d->immediatelyDispose = immediately;
        d->rect = {16.9f, 8.2f};
        return d;
    }
};

TEST_F(DynamicRenderTextureTest, TheCameraDrawsIntoTheLentTextureUntilItIsDisposed) {
    Quad(kGreen, -1, -1, 1, 1);
    auto* d = Lender("minimap", false);
    auto texture = d->RenderTextureTemp();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_EQ(texture->name(), "minimap");
    EXPECT_EQ(camera->targetTexture, texture);

    d->SetEnabled(false);  // keeps its texture without immediatelyDispose
    Frames(1);
    EXPECT_EQ(camera->targetTexture, texture);
    EXPECT_TRUE(Near(texture->ReadPixels()->GetPixel(8, 4), kGreen));

    DynamicRenderTexture::DisposeRenderTexture("another");
    EXPECT_EQ(d->_renderTexture, texture) << "another name leaves it alone";
    DynamicRenderTexture::DisposeRenderTexture("minimap");
    EXPECT_EQ(d->_renderTexture, nullptr);
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_EQ(engine::RenderTexture::GetTemporary(16, 8), texture) << "given back to the pool";
}

TEST_F(DynamicRenderTextureTest, DisposeRunsWithNoTextureAndDisablingGivesTheTextureBack) {
    auto* d = Lender("a", true);
    camera->targetTexture = std::make_shared<engine::RenderTexture>(4, 4);
    d->OnDispose("b");
    EXPECT_EQ(camera->targetTexture, nullptr) << "with no texture on loan it still clears the target";

    auto first = d->RenderTextureTemp();
    d->SetEnabled(false);
    EXPECT_EQ(d->_renderTexture, nullptr);
    EXPECT_EQ(camera->targetTexture, nullptr);
    d->SetEnabled(true);
    EXPECT_NE(d->RenderTextureTemp(), nullptr) << "a read after Dispose borrows again";
}

TEST_F(DynamicRenderTextureTest, CallersSubscribeToTheDisposeEventAndRemoveTheirHandlers) {
    auto* d = Lender("minimap", true);
    EXPECT_EQ(DynamicRenderTexture::DisposeEvent.Count(), 1u) << "the enabled component";
    std::vector<std::string> heard;
    const int token =
        DynamicRenderTexture::DisposeEvent.Add([&](const std::string& name) { heard.push_back(name); });
    d->RenderTextureTemp();
    DynamicRenderTexture::DisposeRenderTexture("minimap");
    EXPECT_EQ(heard, std::vector<std::string>{"minimap"});
    EXPECT_EQ(d->_renderTexture, nullptr);

    DynamicRenderTexture::DisposeEvent.Remove(token);
    DynamicRenderTexture::DisposeRenderTexture("other");
    EXPECT_EQ(heard.size(), 1u) << "removed";
    d->SetEnabled(false);
    EXPECT_EQ(DynamicRenderTexture::DisposeEvent.Count(), 0u);
}

}  // namespace
}  // namespace Corvane::test
