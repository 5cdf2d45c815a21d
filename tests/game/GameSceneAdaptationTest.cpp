// The real game scene, headless, in portrait windows of 9:16, 9:19.5 and
// 3:4: the camera keeps the whole play field in view, the top bar's buttons
// and the cut counter are drawn inside the window, the trash boxes sit just
// above the star bar and the tutorial's tip under it, and a screenshot of
// each is kept (SLICE_SCREENSHOT_DIR, else adaptation/ in the test's folder).

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "apps/game/GameStartup.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/GameInit.h"
#include "game/flow/Grinder.h"
#include "game/flow/LevelManager.h"
#include "game/flow/TrashBox.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGuide.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/desktop/DesktopDevice.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Offscreen.h"

namespace game::test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

struct WindowCase {
    const char* name;
    int width, height;
};

// A screen rectangle in pixels, y up.
struct PixelRect {
    Vector2 min, max;
    bool Inside(int width, int height) const {
        return min.x >= 0 && min.y >= 0 && max.x <= static_cast<float>(width) &&
               max.y <= static_cast<float>(height);
    }
};

std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
    return out << "(" << r.min.x << ", " << r.min.y << ")..(" << r.max.x << ", " << r.max.y << ")";
}

class GameSceneAdaptationTest : public test_support::EngineTest,
                                public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
        engine::Resources::RegisterBuiltInLoaders();
        const WindowCase& c = GetParam();
        device = test_support::UseOffscreen(c.width, c.height);
        ASSERT_NE(device, nullptr);
        // The SDK host and the desktop device side, as the game program has them.
        Torvik::Bramble::Platform::DesktopDevice::EnsureInstalled();
        engine::GameObject::Create("SDKGaming")->AddComponent<Torvik::Bramble::Platform::SDKGaming>();
        LevelManager::I().guideShown = true;  // no first-level tutorial over the field
        // The program's start-up links the scene.
        game_app::InstallSeams();
        game_app::LinkScenes(nullptr);
        ASSERT_TRUE(engine::Runtime::Get().scenes().LoadScene("Game"));
        GameInit* init = GameInit::I();
        ASSERT_NE(init, nullptr);
        // The SDK answers at once: the level starts as soon as the bar is full.
        init->initSdk = [](const GameInit::Action& success, const GameInit::Action&) { success(); };
        ASSERT_TRUE(FramesUntil([init] { return init->started; }));
        Frames(50);  // the level settles
        screen = UIGame::Find();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Paths::SetAssetsRoot({});
    }

    // The element's rectangle on the (overlay) canvas, in pixels.
    static PixelRect OnScreen(const engine::Component& ui) {
        Vector3 corners[4];
        ui.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {Vector2(corners[0]), Vector2(corners[2])};
    }
    // The sprite's world bounds through the main camera, in pixels.
    static PixelRect OnScreen(const engine::SpriteRenderer& sprite) {
        const engine::Camera* cam = engine::Camera::main();
        const engine::Bounds b = sprite.bounds();
        return {Vector2(cam->WorldToScreenPoint(b.min())), Vector2(cam->WorldToScreenPoint(b.max()))};
    }
    // Pixels in `r` for which `is` holds.
    template <class Is>
    int Count(const engine::Texture& shot, const PixelRect& r, Is is) const {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.min.y));
             y < std::min(GetParam().height, static_cast<int>(r.max.y)); ++y)
            for (int x = std::max(0, static_cast<int>(r.min.x));
                 x < std::min(GetParam().width, static_cast<int>(r.max.x)); ++x)
                n += is(shot.GetPixel(x, y)) ? 1 : 0;
        return n;
    }

    std::shared_ptr<engine::RenderDevice> device;
    UIGame* screen = nullptr;
};

TEST_P(GameSceneAdaptationTest, TheFieldAndTheTopBarFitTheWindow) {
    const WindowCase& c = GetParam();
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    Frames(1);
    const auto file = test_support::ScreenshotPath(
        "game_" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png",
        std::filesystem::current_path() / "adaptation");
    ASSERT_TRUE(device->SaveScreenshot(file.string()));
    auto shot = device->ReadPixels();
    ASSERT_NE(shot, nullptr);
    const Color background = engine::Camera::main()->backgroundColor;
    auto differs = [background](const Color& p) {
        return std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) >
               0.15f;
    };

    // The top bar's buttons: inside the window and drawn (blue round their glyphs).
    auto blue = [](const Color& p) { return p.b > 0.75f && p.r < 0.4f && p.g > 0.4f && p.g < 0.65f; };
    for (const engine::Button* button : {screen->mBtnReset.get(), screen->mBtnSet.get()}) {
        ASSERT_NE(button, nullptr);
        const PixelRect r = OnScreen(*button);
        EXPECT_TRUE(r.Inside(c.width, c.height)) << button->name() << " at " << r;
        EXPECT_GT(Count(*shot, r, blue), (r.max.x - r.min.x) * (r.max.y - r.min.y) / 4) << button->name();
    }
    // The cut counter: inside the window with light glyph pixels.
    const PixelRect counter = OnScreen(*screen->CutNum());
    EXPECT_TRUE(counter.Inside(c.width, c.height)) << counter;
    EXPECT_GT(Count(*shot, counter, [](const Color& p) { return p.r + p.g + p.b > 2.4f; }), 20);

    // The play field: every sprite of the level (but the trash boxes still
    // dropping in from above) inside the window, the grinder drawn.
    engine::GameObject* level = engine::GameObject::Find(LevelManager::kLevelRootName);
    ASSERT_NE(level, nullptr);
    int sprites = 0;
    for (const auto* sprite : level->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (sprite->name().rfind("TrashBox", 0) == 0) continue;
        ++sprites;
        const PixelRect r = OnScreen(*sprite);
        EXPECT_TRUE(r.Inside(c.width, c.height)) << sprite->name() << " at " << r;
    }
    EXPECT_GT(sprites, 5);
    Grinder* grinder = Grinder::Find();
    ASSERT_NE(grinder, nullptr);
    const auto* body = grinder->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    const PixelRect grinderRect = OnScreen(*body);
    EXPECT_TRUE(grinderRect.Inside(c.width, c.height)) << grinderRect;
    // The scissor button stays with the field, just above the grinder.
    ASSERT_NE(screen->BtnScissor(), nullptr);
    const PixelRect scissor = OnScreen(*screen->BtnScissor()->transform());
    EXPECT_GE(scissor.min.y, grinderRect.max.y - 1.0f) << scissor << " over " << grinderRect;
    EXPECT_GT(Count(*shot, grinderRect, differs),
              (grinderRect.max.x - grinderRect.min.x) * (grinderRect.max.y - grinderRect.min.y) / 2);

    // The screen's buttons shrink while held, whatever the window.
    engine::Transform* reset = screen->mBtnReset->transform();
    auto pointer = [](Vector2 at, bool pressed) {
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, at, pressed);
    };
    const PixelRect resetRect = OnScreen(*screen->mBtnReset);
    pointer((resetRect.min + resetRect.max) * 0.5f, true);
    Frames(11);
    EXPECT_FLOAT_EQ(reset->localScale().x, 0.9f);
    pointer({1, 1}, true);  // away from the button: no click, the release still comes to it
    pointer({1, 1}, false);
    Frames(11);
    EXPECT_FLOAT_EQ(reset->localScale().x, 1.0f);
    // The seam check's line of the features not built yet has its own test (GameSeamsTest).
    for (const auto& line : log().lines()) {
        if (line.text.starts_with("game: unset seams:")) continue;
        EXPECT_NE(line.type, engine::LogType::Error) << line.text;
    }
}

// The head-up display's regions once the trash boxes have arrived: each box
// sits just above the star bar, clear of it (not behind it, not far above
// it), and the tutorial's tip leaves the stars free.
TEST_P(GameSceneAdaptationTest, TheTrashBoxesSitAboveTheStarBarAndTheTipLeavesTheStarsFree) {
    const WindowCase& c = GetParam();
    engine::GameObject* level = engine::GameObject::Find(LevelManager::kLevelRootName);
    ASSERT_NE(level, nullptr);
    const auto boxes = level->GetComponentsInChildren<TrashBox>();
    ASSERT_EQ(boxes.size(), 3u);
    ASSERT_TRUE(FramesUntil([&] {
        return std::all_of(boxes.begin(), boxes.end(), [](const TrashBox* b) { return b->isArrived; });
    }));
    Corvane::UIBasicsMa::ShowUI(UIGuide::kName);
    Frames(2);
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();

    engine::Transform* progress = screen->mStar1->transform()->parent();
    ASSERT_NE(progress, nullptr);
    PixelRect bar = OnScreen(*progress->gameObject()->GetComponent<engine::RectTransform>());
    for (const auto* star : {screen->mStar1.get(), screen->mStar2.get(), screen->mStar3.get()}) {
        const PixelRect r = OnScreen(*star);
        bar.min = glm::min(bar.min, r.min);
        bar.max = glm::max(bar.max, r.max);
    }
    // The design layout's pixels per canvas unit: the canvas expands to fit 1080x1920.
    const float scale = std::min(c.width / 1080.0f, c.height / 1920.0f);
    for (const TrashBox* box : boxes) {
        const PixelRect r = OnScreen(*box->GetComponent<engine::SpriteRenderer>());
        SCOPED_TRACE(testing::Message() << box->name() << " at " << r << ", the star bar at " << bar);
        EXPECT_GT(r.min.y, bar.max.y) << "clear of the bar, above it";
        EXPECT_LT(r.min.y - bar.max.y, 80.0f * scale) << "just above the bar";
    }
    engine::GameObject* guide = engine::GameObject::Find(UIGuide::kName);
    ASSERT_NE(guide, nullptr);
    engine::Transform* tip = guide->transform()->Find("Tip");
    ASSERT_NE(tip, nullptr);
    const PixelRect tipRect = OnScreen(*tip->gameObject()->GetComponent<engine::RectTransform>());
    EXPECT_LT(tipRect.max.y, bar.min.y) << "the tip " << tipRect << " under the stars " << bar;
}

INSTANTIATE_TEST_SUITE_P(Windows, GameSceneAdaptationTest,
                         ::testing::Values(WindowCase{"Portrait9x16", 540, 960},
                                           WindowCase{"Tall9x19_5", 540, 1170},
                                           WindowCase{"Wide3x4", 720, 960},
                                           WindowCase{"Design1080x1920", 1080, 1920},
                                           WindowCase{"Tall1080x2340", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
