// A test screen shown through the game's screen manager, drawn headless
// and written as a screenshot: image, text in three scripts, button and a
// filled bar.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FrameworkTest.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/tools/scene/TransformTool.h"
#include "framework/core/ui/BaseBasicsUI.h"
#include "framework/core/ui/UIBasicsMa.h"

namespace Corvane {
namespace {

class ShowcaseScreen : public BaseBasicsUI {
    ENGINE_COMPONENT(ShowcaseScreen)
public:
    bool OnInit(std::any) override {
        // The image kind is set in code: a component entry's "type" key names the component.
        if (engine::Transform* fill = TransformTool::RecursionSearch(transform(), "Fill"))
            fill->GetComponent<engine::Image>()->type = engine::Image::Type::Filled;
        return true;
    }
};
ENGINE_REGISTER_COMPONENT(ShowcaseScreen);

class ScreenScreenshotTest : public test::FrameworkTest {};

TEST_F(ScreenScreenshotTest, ShowcaseScreenLooksRight) {
    engine::Resources::RegisterBuiltInLoaders();
    auto device = engine::RenderDevice::CreateHeadless(540, 960);
    ASSERT_NE(device, nullptr);
    engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(device);
    auto* cam = engine::GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Black();

    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto* root = engine::GameObject::Create("UIRoot");
    root->transform()->SetParent(canvasObject->transform(), false);
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->SetAnchorMin({0, 0});
    rootRect->SetAnchorMax({1, 1});
    rootRect->SetSizeDelta({0, 0});
    UIBasicsMa::mUIRoot = engine::Handle<engine::GameObject>(root);
    UIBasicsMa::path = "tests/framework/screens/";
    ASSERT_NE(UIBasicsMa::ShowUI("ShowcaseScreen"), nullptr);

    device->presentEnabled = false;
    Frames(1);
    const char* out = std::getenv("SLICE_SCREENSHOT_DIR");
    const auto file = (out ? std::filesystem::path(out) : tempDir()) / "framework_showcase_screen.png";
    ASSERT_TRUE(device->SaveScreenshot(file.string()));
    auto shot = device->ReadPixels();
    ASSERT_NE(shot, nullptr);

    // y up: the screen centre is (270, 480).
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    };
    const engine::Color background{0.12f, 0.16f, 0.26f, 1};
    EXPECT_TRUE(near(shot->GetPixel(20, 20), background));
    // The bar (420 wide at y 400) is filled over its left 60 %.
    EXPECT_TRUE(near(shot->GetPixel(100, 400), {0.3f, 0.85f, 0.4f, 1}));
    EXPECT_TRUE(near(shot->GetPixel(440, 400), {0.25f, 0.25f, 0.3f, 1}));
    // The button at y 240, away from its label.
    EXPECT_TRUE(near(shot->GetPixel(160, 240), {0.95f, 0.6f, 0.15f, 1}));
    // The crate image at y 620 is not the background.
    EXPECT_FALSE(near(shot->GetPixel(270, 620), background));
    // The title line near the top has light glyph pixels.
    int lit = 0;
    for (int y = 830; y < 910; ++y)
        for (int x = 20; x < 520; ++x) {
            const engine::Color c = shot->GetPixel(x, y);
            lit += (c.r + c.g + c.b) > 2.0f;
        }
    EXPECT_GT(lit, 300);
}

}  // namespace
}  // namespace Corvane
