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

#include "ViewScreen.h"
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

// Draws one instant twice, with the toast and without it, so a pixel that differs is the toast's
// doing. The 30 frames of 1/60 s before the shot come to half a second, which leaves the panel
// dark enough to count as changed.
TEST_F(SandboxViewTest, AToastChangesThePixelsOfItsPanelOnly) {
    RvToastView::Show("Network error", false, 2);
    Frames(kFadedIn, kFrame);
    RvToastView* toast = RvToastView::Instance();
    ASSERT_NE(toast, nullptr);
    auto* panel = toast->toast->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(panel, nullptr);
    const PixelRect rect = OnScreen(*panel);
    // The minimum size keeps the pixel counts meaningful. Compare takes two pixels off each side,
    // so a panel of 100 by 20 still has about 96 by 16, or 1536, pixels to judge.
    ASSERT_GT(rect.x1 - rect.x0, 100.0f);
    ASSERT_GT(rect.y1 - rect.y0, 20.0f);

    const Shots shots = Shoot("toast.png", [] { SDKUIManager::Instance().HideView(SceneType::Toast); });
    ASSERT_TRUE(shots.with && shots.without);
    const Change change = Compare(*shots.with, *shots.without, rect, 8.0f);
    // Multiplying before dividing matters in integers, as 9 / 10 alone is 0. For 1536 pixels the
    // bound is 13824 / 10 = 1382, so at least 1383 must change.
    EXPECT_GT(change.inside, change.insideTotal * 9 / 10) << "the panel darkens what lies under it";
    // Pixels from two inside the edge to eight outside it count in neither total, so a soft border
    // cannot fail this check.
    EXPECT_EQ(change.away, 0) << "nothing changes away from the panel";
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

// Follows one label through three clicks: it counts the first, misses the second under the loading
// view, and counts the third once the view is hidden.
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
    // This click proves that the listener and the point work. Without it, an unchanged count under
    // the view could just mean that the click never reached the label.
    ClickAt(onLabel);
    ASSERT_EQ(clicks, 1) << "the label takes a click with no view over it";

    SDKUIManager::Instance().ShowView(SceneType::Loading);
    Frames(1, kFrame);
    engine::GameObject* view = SDKUIManager::Instance().GetView(SceneType::Loading);
    ASSERT_NE(view, nullptr);
    engine::GameObject* top = engine::EventSystem::current().RaycastTop(onLabel);
    ASSERT_NE(top, nullptr);
    // The topmost hit has to lie in the loading view's own tree, which ties the blocked click
    // below to this view and not to some other element.
    ASSERT_TRUE(top->transform()->IsChildOf(view->transform())) << top->name();
    ClickAt(onLabel);
    EXPECT_EQ(clicks, 1) << "the loading view blocks the click";

    // The full-screen rectangle of the view that takes the hits.
    const PixelRect cover = OnScreen(*top->GetComponent<engine::RectTransform>());
    EXPECT_NEAR(cover.x0, 0.0f, 0.5f);
    EXPECT_NEAR(cover.y0, 0.0f, 0.5f);
    EXPECT_NEAR(cover.x1, static_cast<float>(kWidth), 0.5f);
    EXPECT_NEAR(cover.y1, static_cast<float>(kHeight), 0.5f);

    // Shoot leaves the view hidden after the second shot, and the last click of the test relies on
    // that.
    const Shots shots = Shoot("loading.png", [] { SDKUIManager::Instance().HideView(SceneType::Loading); });
    ASSERT_TRUE(shots.with && shots.without);
    // The cover is the whole screen, so only the inside count says anything. With two pixels off
    // each side, 536 by 956 = 512416 remain, and more than 507291 of them must change.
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
    // A narrow portrait screen, the 1080 by 1920 reference size and a landscape one. Only
    // rectangles are measured here, so setting the screen size is enough and no picture is drawn.
    for (const Size size : {Size{720, 1600}, Size{1080, 1920}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::SetSize(size.width, size.height);
        RvToastView::Show("A message long enough to fill the panel", false, 2);
        Frames(kFadedIn, kFrame);
        RvToastView* toast = RvToastView::Instance();
        ASSERT_NE(toast, nullptr);
        // Brings the layout up to date for the current size before the corners are read.
        engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
        // The text is measured as well as the panel, since it could run off the screen while the
        // panel stays inside.
        for (engine::Transform* t : {toast->toast.get(), toast->contentText->transform()}) {
            const PixelRect r = OnScreen(*t->gameObject()->GetComponent<engine::RectTransform>());
            SCOPED_TRACE(t->name());
            EXPECT_GE(r.x0, 0.0f);
            EXPECT_GE(r.y0, 0.0f);
            EXPECT_LE(r.x1, static_cast<float>(size.width));
            EXPECT_LE(r.y1, static_cast<float>(size.height));
            // A rectangle shrunk to nothing would pass the four bounds above. The floor is a fifth
            // of the width: 144, 216 and 384 pixels for the three sizes.
            EXPECT_GT(r.x1 - r.x0, static_cast<float>(size.width) * 0.2f) << "readable, not shrunk away";
        }
        // Removes the toast so that the next size starts with a new one instead of one laid out
        // for the previous screen.
        SDKUIManager::Instance().DestroyView(SceneType::Toast);
        Frames(1, kFrame);
    }
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
