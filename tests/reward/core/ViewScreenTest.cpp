// The reward views as a player sees them over the game's first scene, the
// slicing sandbox, headless: screenshots of the toast and the loading view,
// the pixels each one changes, the loading view taking every click, and the
// toast kept on screen by its portrait layout whatever the screen's shape.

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
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "reward/core/views/RvToastView.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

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
PixelRect OnScreen(const engine::RectTransform& rt) {
    engine::Vector3 c[4];
    rt.GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

bool Differs(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f;
}

// Changed pixels between two shots, inside a rectangle (shrunk by a few
// pixels for its antialiased edge) and away from it (beyond `far` pixels).
struct Change {
    int inside = 0, insideTotal = 0, away = 0;
};

Change Compare(const engine::Texture& with, const engine::Texture& without, const PixelRect& r, float far) {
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
        device = engine::RenderDevice::CreateHeadless(kWidth, kHeight);
        ASSERT_NE(device, nullptr);
        engine::Screen::SetSize(kWidth, kHeight);
        engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(device);
        engine::PointerRouter::Install();
        ASSERT_TRUE(engine::Runtime::Get().scenes().LoadScene("Main"));
        Frames(1, kFrame);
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

TEST_F(SandboxViewTest, AToastChangesThePixelsOfItsPanelOnly) {
    RvToastView::Show("Network error", false, 2);
    Frames(kFadedIn, kFrame);
    RvToastView* toast = RvToastView::Instance();
    ASSERT_NE(toast, nullptr);
    auto* panel = toast->toast->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(panel, nullptr);
    const PixelRect rect = OnScreen(*panel);
    ASSERT_GT(rect.x1 - rect.x0, 100.0f);
    ASSERT_GT(rect.y1 - rect.y0, 20.0f);

    const Shots shots = Shoot("toast.png", [] { SDKUIManager::Instance().HideView(SceneType::Toast); });
    ASSERT_TRUE(shots.with && shots.without);
    const Change change = Compare(*shots.with, *shots.without, rect, 8.0f);
    EXPECT_GT(change.inside, change.insideTotal * 9 / 10) << "the panel darkens what lies under it";
    EXPECT_EQ(change.away, 0) << "nothing changes away from the panel";
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(SandboxViewTest, TheLoadingViewCoversTheScreenAndTakesEveryClick) {
    // A sandbox UI element that counts its clicks: the gesture's name, on a
    // canvas that takes hits.
    engine::GameObject* label = engine::GameObject::Find("Gesture Name");
    ASSERT_NE(label, nullptr);
    label->transform()->parent()->gameObject()->AddComponent<engine::GraphicRaycaster>();
    int clicks = 0;
    label->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    const PixelRect labelRect = OnScreen(*label->GetComponent<engine::RectTransform>());
    const engine::Vector2 onLabel{(labelRect.x0 + labelRect.x1) / 2, (labelRect.y0 + labelRect.y1) / 2};
    ClickAt(onLabel);
    ASSERT_EQ(clicks, 1) << "the label takes a click with no view over it";

    SDKUIManager::Instance().ShowView(SceneType::Loading);
    Frames(1, kFrame);
    engine::GameObject* view = SDKUIManager::Instance().GetView(SceneType::Loading);
    ASSERT_NE(view, nullptr);
    engine::GameObject* top = engine::EventSystem::current().RaycastTop(onLabel);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->transform()->IsChildOf(view->transform())) << top->name();
    ClickAt(onLabel);
    EXPECT_EQ(clicks, 1) << "the loading view blocks the click";

    // The full-screen rectangle of the view that takes the hits.
    const PixelRect cover = OnScreen(*top->GetComponent<engine::RectTransform>());
    EXPECT_NEAR(cover.x0, 0.0f, 0.5f);
    EXPECT_NEAR(cover.y0, 0.0f, 0.5f);
    EXPECT_NEAR(cover.x1, static_cast<float>(kWidth), 0.5f);
    EXPECT_NEAR(cover.y1, static_cast<float>(kHeight), 0.5f);

    const Shots shots = Shoot("loading.png", [] { SDKUIManager::Instance().HideView(SceneType::Loading); });
    ASSERT_TRUE(shots.with && shots.without);
    const Change change = Compare(*shots.with, *shots.without, cover, 0.0f);
    EXPECT_GT(change.inside, change.insideTotal * 99 / 100) << "the whole screen is dimmed";

    ClickAt(onLabel);
    EXPECT_EQ(clicks, 2) << "the label takes clicks again once the view is hidden";
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

// The toast's panel stays on screen on tall, reference and wide screens.
TEST_F(ViewTest, TheToastStaysInsideScreensOfEveryShape) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{720, 1600}, Size{1080, 1920}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::SetSize(size.width, size.height);
        RvToastView::Show("A message long enough to fill the panel", false, 2);
        Frames(kFadedIn, kFrame);
        RvToastView* toast = RvToastView::Instance();
        ASSERT_NE(toast, nullptr);
        engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
        for (engine::Transform* t : {toast->toast.get(), toast->contentText->transform()}) {
            const PixelRect r = OnScreen(*t->gameObject()->GetComponent<engine::RectTransform>());
            SCOPED_TRACE(t->name());
            EXPECT_GE(r.x0, 0.0f);
            EXPECT_GE(r.y0, 0.0f);
            EXPECT_LE(r.x1, static_cast<float>(size.width));
            EXPECT_LE(r.y1, static_cast<float>(size.height));
            EXPECT_GT(r.x1 - r.x0, static_cast<float>(size.width) * 0.2f) << "readable, not shrunk away";
        }
        SDKUIManager::Instance().DestroyView(SceneType::Toast);
        Frames(1, kFrame);
    }
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
