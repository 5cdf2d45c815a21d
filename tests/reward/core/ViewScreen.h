#pragma once
// The reward views drawn headless over the game's first scene, the slicing
// sandbox: screenshots with and without a view, the pixels a view changes
// inside and away from a rectangle, and clicks at a screen point.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ViewTest.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/host/PointerRouter.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Torvik::Bramble::RvSDK::test {

constexpr int kWidth = 540;  // the game's window
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFadedIn = 30;  // frames: past the toast's fade-in

// A screen rectangle in pixels, y up.
struct PixelRect {
    float x0, y0, x1, y1;
    bool Contains(float x, float y, float margin) const {
        return x >= x0 - margin && x < x1 + margin && y >= y0 - margin && y < y1 + margin;
    }
};

// Where a rectangle of an overlay canvas lies on screen.
inline PixelRect OnScreen(const engine::RectTransform& rt) {
    engine::Vector3 c[4];
    rt.GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

inline bool Differs(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f;
}

// Changed pixels between two shots, inside a rectangle (shrunk by a few
// pixels for its antialiased edge) and away from it (beyond `far` pixels).
struct Change {
    int inside = 0, insideTotal = 0, away = 0;
};

inline Change Compare(const engine::Texture& with, const engine::Texture& without, const PixelRect& r,
                      float far) {
    Change change;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const bool changed = Differs(with.GetPixel(x, y), without.GetPixel(x, y));
            if (r.Contains(px, py, -2.0f)) {
                ++change.insideTotal;
                change.inside += changed;
            } else if (!r.Contains(px, py, far)) {
                change.away += changed;
            }
        }
    return change;
}

class SandboxViewTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // The game keeps the SDK host and the views' root across scenes.
        engine::GameObject::DontDestroyOnLoad(root());
        engine::GameObject::DontDestroyOnLoad(host().gameObject());
        engine::Resources::RegisterBuiltInLoaders();
        Resize(kWidth, kHeight);
        ASSERT_NE(device, nullptr);
        engine::PointerRouter::Install();
        ASSERT_TRUE(engine::Runtime::Get().scenes().LoadScene("Main"));
        Frames(1, kFrame);
    }

    // Draws on a screen of this size from now on.
    void Resize(int width, int height) {
        device = engine::RenderDevice::CreateHeadless(width, height);
        ASSERT_NE(device, nullptr);
        engine::Screen::SetSize(width, height);
        engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(device);
    }

    // The screen drawn now with the view, saved as `file` in the test's
    // folder, and drawn again at the same instant once `hide` has run.
    struct Shots {
        std::shared_ptr<engine::Texture> with, without;
    };
    Shots Shoot(const std::string& file, const std::function<void()>& hide) {
        auto& render = engine::Runtime::Get().GetSystem<engine::RenderSystem>();
        Shots shots;
        render.RenderFrame();
        EXPECT_TRUE(device->SaveScreenshot((tempDir() / file).string()));
        EXPECT_TRUE(std::filesystem::exists(tempDir() / file));
        shots.with = device->ReadPixels();
        hide();
        render.RenderFrame();
        shots.without = device->ReadPixels();
        return shots;
    }

    void ClickAt(const engine::Vector2& at) {
        engine::InputSystem::InjectMousePosition(at);
        Frames(1, kFrame);
        engine::InputSystem::InjectMouseButton(0, true);
        Frames(1, kFrame);
        engine::InputSystem::InjectMouseButton(0, false);
        Frames(1, kFrame);
    }

    std::shared_ptr<engine::RenderDevice> device;
};

}  // namespace Torvik::Bramble::RvSDK::test
