#pragma once
// The panels' fixture: the end screens' fixture linked as the game scene
// links it, on a 540x960 screen seen by the game's camera (orthographic
// size 5), with the pointer routed to the UI as the host routes it, so a
// scripted mouse reaches both the screens and the knife. Screenshots come
// from a headless render device.

#include <memory>
#include <string>

#include "EndScreenTest.h"
#include "engine/core/Runtime.h"
#include "engine/host/PointerRouter.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/scene/GameLinks.h"
#include "reward/core/services/FrameConst.h"
#include "tests/support/Offscreen.h"
#include "tests/support/PointerStroke.h"

namespace game::test {

class PanelSceneTest : public EndScreenTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    // The game scene's camera background.
    static engine::Color Background() { return Rgb(43, 58, 85); }

    void SetUp() override {
        engine::Screen::SetSize(kWidth, kHeight);
        EndScreenTest::SetUp();
        engine::InputSystem::Get().SetScreenSize(kWidth, kHeight);
        engine::PointerRouter::Install();
        camera = test_support::AddMainCamera(Background());
        LinkGameScene();
        Login(false);
        Frames(1);
    }

    // A login whose review switch is `audit`.
    static void Login(bool audit) {
        Torvik::Bramble::RvSDK::LoginInfo info;
        info.configDto.mstatus = audit;
        Torvik::Bramble::RvSDK::FrameConst::loginInfo(info);
    }

    // The centre of a UI element on the screen.
    static engine::Vector2 ScreenOf(const engine::GameObject& g) {
        engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr, g.transform()->position());
    }
    engine::Vector2 ScreenOfWorld(engine::Vector2 world) const {
        return engine::Vector2(camera->WorldToScreenPoint({world, 0}));
    }

    // The mouse moves to `at`, presses and releases there, a frame each.
    void Tap(engine::Vector2 at) {
        engine::InputSystem::InjectMousePosition(at);
        Frames(1);
        engine::InputSystem::InjectMouseButton(0, true);
        Frames(1);
        engine::InputSystem::InjectMouseButton(0, false);
        Frames(1);
    }
    void Tap(const engine::GameObject& g) { Tap(ScreenOf(g)); }

    // Presses at `from`, moves to `to` over a frame and releases there (world points).
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        test_support::MouseStroke(ScreenOfWorld(from), ScreenOfWorld(to), [this] { Frames(1); });
    }

    // From here on frames are drawn by a headless device.
    void StartRendering() {
        render_ = test_support::UseOffscreen(kWidth, kHeight);
        ASSERT_NE(render_, nullptr);
    }
    // The last frame, also written as `name`.png to SLICE_SCREENSHOT_DIR
    // (the test's folder when unset).
    std::shared_ptr<engine::Texture> Shot(const std::string& name) {
        EXPECT_TRUE(render_->SaveScreenshot(test_support::ScreenshotPath(name + ".png", tempDir()).string()));
        return render_->ReadPixels();
    }

    static engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
    static bool Near(engine::Color a, engine::Color b) { return test_support::Near(a, b); }
    // `c` seen through a black veil of opacity `alpha`.
    static engine::Color Dimmed(engine::Color c, float alpha) {
        return {c.r * (1 - alpha), c.g * (1 - alpha), c.b * (1 - alpha), 1};
    }
    // Pixels of the shot near `colour` in the box [x0, x1) x [y0, y1).
    static int CountNear(const engine::Texture& shot, engine::Color colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Near(shot.GetPixel(x, y), colour);
        return n;
    }

    engine::Camera* camera = nullptr;

private:
    std::shared_ptr<engine::RenderDevice> render_;
};

}  // namespace game::test
