// The game's utility service on its shipped prefab: delayed actions, the
// modal box, toasts, the loading overlay, and the guide mask whose hole
// shrinks onto one target and lets presses through to it alone.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GameUtil.h"
#include "game/flow/GuideMask.h"
#include "game/flow/GuideMaskImage.h"
#include "platform/tools/DelayScheduler.h"
#include "platform/tools/ToastManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Vector2;
using game::GameUtil;
using game::GuideMask;
using game::GuideMaskImage;
namespace tools = Torvik::Bramble::Platform;

namespace {

// Drives the game's utility service with simulated time and pointer events on a 400 by 400 canvas.
// SetUp builds the canvas, puts a full-size button at the back and instantiates the service's
// prefab after it; the tests then call the service, let frames pass and look at objects, clicks
// and the log. Layout runs before clicks on newly placed objects, because a click needs their
// final rectangles. The last tests leave this pattern: one adds a service without parts, one
// measures the mask's mesh and one reads rendered pixels.
constexpr float kFrame = 0.02f;
constexpr int kScreen = 400;

// Positions are given from the canvas centre, so both axes run from -200 to 200. The pointers to
// scene objects are borrowed.
class GameUtilTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before the prefab is loaded through Resources below.
        engine::Resources::RegisterBuiltInLoaders();
        // Click and the pixel test treat one canvas unit as one screen pixel, which relies on this
        // size.
        engine::Screen::SetSize(kScreen, kScreen);
        GameObject* canvasObject = GameObject::Create(GuideMask::kRootCanvasName);
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        // A button under everything, to see presses that leak past the mask.
        background = MakeButton("Background", {0, 0}, {kScreen, kScreen}, &backgroundClicks);
        auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/GameUtil");
        ASSERT_NE(prefab, nullptr);
        // Created after the background, so the service is the later sibling. A fatal failure here
        // keeps the test body from running with null pointers.
        ASSERT_NE(prefab->Instantiate(canvas->transform()), nullptr);
        util = GameUtil::Instance();
        ASSERT_NE(util, nullptr);
        ASSERT_TRUE(util->guideMask && util->loading);
        Layout();
    }
    // Rounds to the nearest frame, so a quotient just under a whole number does not lose one: 0.5
    // s is 25 frames. Less than half a frame runs none.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame)), kFrame); }
    // Places the rectangles at once, without letting any time pass.
    void Layout() { engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout(); }

    // A button with an image, centred at `pos` from the canvas centre.
    GameObject* MakeButton(const std::string& name, Vector2 pos, Vector2 size, int* clicks) {
        GameObject* g = MakeRect(name, pos, size);
        g->AddComponent<engine::Image>();
        // The listener keeps the raw pointer, so the counter must outlive the last click on the
        // button.
        g->AddComponent<engine::Button>()->onClick.AddListener([clicks] { ++*clicks; });
        return g;
    }
    GameObject* MakeRect(const std::string& name, Vector2 pos, Vector2 size) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetParent(canvas->transform(), false);
        auto* rt = g->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return g;
    }
    // A press and release at `pos` from the canvas centre.
    void Click(Vector2 pos) {
        // Moves the origin from the centre to the screen's corner: {100, 100} becomes {300, 300}
        // and {-150, -150} becomes {50, 50}.
        const Vector2 at = pos + Vector2{kScreen / 2.0f, kScreen / 2.0f};
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, at, true);
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, at, false);
    }
    void ClickOn(GameObject* g) {
        // Click adds half the screen again, so it is taken off here. The press lands on the
        // object's own position, which must therefore lie inside its rectangle.
        const engine::Vector3 p = g->transform()->position();
        Click(engine::RectTransformUtility::WorldToScreenPoint(nullptr, p) -
              Vector2{kScreen / 2.0f, kScreen / 2.0f});
    }
    GuideMask* mask() const { return util->guideMask.get(); }
    GuideMaskImage* maskImage() const { return mask()->maskImage(); }

    engine::Canvas* canvas = nullptr;
    GameObject* background = nullptr;
    // Counts presses that got through whatever lies above the background.
    int backgroundClicks = 0;
    GameUtil* util = nullptr;
};

TEST_F(GameUtilTest, DelayedActionsRunOnceAfterTheirTime) {
    int delayed = 0, elsewhere = 0, scheduled = 0;
    util->Delay(0.5f, [&] { ++delayed; });
    // Started on a button, to show that the delay does not need the service as its host.
    background->GetComponent<engine::Button>()->StartCoroutine(GameUtil::IEDelay(0.5f, [&] { ++elsewhere; }));
    // The service hosts the delayed tasks of the shared scheduler.
    tools::DelayScheduler::Schedule("probe", 0.5f, [&] { ++scheduled; });
    // A null action must do no harm when its time comes, which is within the next wait.
    util->Delay(0.1f, nullptr);
    // 20 frames, short of the 25 that 0.5 s takes. The next wait brings the total to 30, past the
    // delay with a little to spare.
    Seconds(0.4f);
    EXPECT_EQ(delayed + elsewhere + scheduled, 0);
    Seconds(0.2f);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(elsewhere, 1);
    EXPECT_EQ(scheduled, 1);
    Seconds(2.0f);
    EXPECT_EQ(delayed, 1) << "once only";
    EXPECT_EQ(elsewhere, 1);
}

TEST_F(GameUtilTest, ModalConfirmRunsItsActionAndCancelOnlyCloses) {
    int confirmed = 0;
    util->ShowModal(
        "Quit the level?", [&] { ++confirmed; }, true);
    GameObject* box = util->modal.get();
    ASSERT_NE(box, nullptr);
    // The box hangs on the root canvas, not under the service.
    EXPECT_EQ(box->transform()->parent(), canvas->transform());
    EXPECT_EQ(box->transform()
                  ->Find(std::string("Panel/") + GameUtil::kModalTextName)
                  ->GetComponent<engine::Text>()
                  ->text,
              "Quit the level?");
    // Both buttons are looked up once and used for the later boxes too, which works because the
    // box object stays the same.
    GameObject* confirm = box->transform()->Find(GameUtil::kModalConfirmName)->gameObject();
    GameObject* cancel = box->transform()->Find(GameUtil::kModalCancelName)->gameObject();
    EXPECT_TRUE(cancel->activeSelf());
    EXPECT_EQ(confirm->transform()->Find("Label")->GetComponent<engine::Text>()->text, "OK");
    // The box has only just been made, and ClickOn reads the button's position.
    Layout();
    ClickOn(confirm);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(box->activeSelf());

    // The one box is reused: the second text and action replace the first.
    int other = 0;
    util->ShowModal(
        "Retry?", [&] { ++other; }, true);
    EXPECT_EQ(util->modal.get(), box);
    EXPECT_TRUE(box->activeSelf());
    Layout();
    ClickOn(cancel);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(other, 0) << "cancel runs no action";
    // Still 1: opening the box again did not run the first action a second time.
    EXPECT_EQ(confirmed, 1);

    // Without an action confirm only hides the box; no cancel is shown.
    util->ShowModal("No network", nullptr, false);
    EXPECT_FALSE(cancel->activeSelf());
    Layout();
    ClickOn(confirm);
    EXPECT_FALSE(box->activeSelf());
    // The sum stays at 1, so the null action really replaced the one from "Retry?" instead of
    // leaving it in place.
    EXPECT_EQ(confirmed + other, 1);
    // The three clicks on the box were not passed on to the button behind it.
    EXPECT_EQ(backgroundClicks, 0);
    EXPECT_FALSE(log().Contains("GameUtil")) << "the template has all its parts";
}

TEST_F(GameUtilTest, ToastsGoToTheDefaultChannelUnderTheService) {
    tools::ToastQueue* channel = tools::ToastManager::defaultQueue();
    ASSERT_NE(channel, nullptr);
    // Puts another object after the service; otherwise it would already be the last child and the
    // check for coming to the front would prove nothing.
    MakeRect("Later sibling", {0, 0}, {10, 10});
    util->ShowToast("Saved");
    // Fatal, because front() on an empty queue is undefined.
    ASSERT_EQ(channel->queue().size(), 1u);
    EXPECT_EQ(channel->queue().front().text->text, "Saved");
    EXPECT_EQ(channel->queue().front().obj->transform()->parent(), util->transform());
    EXPECT_EQ(canvas->transform()->GetChild(canvas->transform()->childCount() - 1), util->transform())
        << "the service comes to the front";
    // 1.8 s in all, or 90 frames, after which the toast has left the queue without any call to
    // remove it.
    Seconds(1.3f + 0.4f + 0.1f);
    EXPECT_TRUE(channel->queue().empty());
}

TEST_F(GameUtilTest, LoadingOverlayHidesItselfThreeSecondsAfterTheFirstShow) {
    GameObject* overlay = util->loading.get();
    // The result says whether the overlay was already up, so the first show gives false.
    EXPECT_FALSE(util->ShowLoading());
    EXPECT_TRUE(overlay->activeSelf());
    Seconds(1.0f);
    EXPECT_TRUE(util->ShowLoading()) << "already showing";
    // Now 2.9 s after the first show. The next 0.2 s crosses 3 s; had the second show restarted
    // the time, the overlay would stay until 4 s.
    Seconds(1.9f);
    EXPECT_TRUE(overlay->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(overlay->activeSelf()) << "3 s after the first show";

    // A hide does not stop the pending time-out: it hides the next show early.
    EXPECT_FALSE(util->ShowLoading());
    Seconds(1.0f);
    util->HideLoading();
    EXPECT_FALSE(overlay->activeSelf());
    // False again, since the hide took the overlay down.
    EXPECT_FALSE(util->ShowLoading());
    // 3.1 s after the earlier show but only 2.1 s after this one, so it is the earlier time-out
    // that hides it.
    Seconds(2.1f);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(GameUtilTest, GuideMaskHoleShrinksOntoTheTargetAndPassesPressesToItOnly) {
    int targetClicks = 0;
    GameObject* target = MakeButton("Target", {100, 100}, {80, 40}, &targetClicks);
    Layout();
    util->ShowGuideMask(target, "newcomer", 0.5f);
    // The guide's name is set at once, while the mask itself still waits for its delay.
    EXPECT_EQ(util->GetCurGuide(), "newcomer");
    EXPECT_TRUE(util->HasShowGuideMask("newcomer"));
    EXPECT_FALSE(util->HasShowGuideMask("bonus"));
    Seconds(0.4f);
    EXPECT_FALSE(mask()->gameObject()->activeSelf()) << "shown after its delay";
    // Completes the 25 frames of the 0.5 s delay, so the hole is caught at the very start of its
    // shrinking.
    Seconds(0.1f);
    ASSERT_TRUE(mask()->gameObject()->activeSelf());

    // From the target at (100, 100) to the corner at (-200, -200) is 300 each way, about 424.3.
    const float fullScreen = std::hypot(300.0f, 300.0f);  // centre to the far corner
    EXPECT_NEAR(mask()->current, fullScreen, 1.0f);
    // Half the target's diagonal, about 44.7, so the final circle passes through its corners.
    EXPECT_NEAR(mask()->targetRadius, std::hypot(80.0f, 40.0f) / 2, 1e-3);
    EXPECT_NEAR(maskImage()->centre.x, 100.0f, 1e-3);
    EXPECT_NEAR(maskImage()->centre.y, 100.0f, 1e-3);
    // The mask's first child is the pointer, which is placed on the target.
    const engine::Vector3 pointer = mask()->transform()->GetChild(0)->position();
    EXPECT_NEAR(pointer.x, target->transform()->position().x, 1e-3);
    EXPECT_NEAR(pointer.y, target->transform()->position().y, 1e-3);

    Seconds(0.3f);
    // Partway through: below 254.6 but not yet down to 44.7.
    EXPECT_LT(maskImage()->radius, fullScreen * 0.6f);
    EXPECT_GT(maskImage()->radius, mask()->targetRadius);
    Seconds(3.0f);
    EXPECT_NEAR(maskImage()->radius, mask()->targetRadius, 0.5f);

    Layout();
    Click({100, 100});
    // 30 across and 10 up from the target's centre, inside its half size of 40 by 20.
    Click({130, 110});
    EXPECT_EQ(targetClicks, 2);
    // Inside the hole's circle but off the target, and far away: caught.
    Click({100, 135});
    Click({-150, -150});
    // The press at (100, 135) is 35 above the centre: within the circle of 44.7 but beyond the
    // half height of 20. Presses are thus let through by the target's rectangle, not by the
    // visible hole.
    EXPECT_EQ(targetClicks, 2);
    EXPECT_EQ(backgroundClicks, 0);

    util->HideGuideMask();
    EXPECT_FALSE(mask()->gameObject()->activeSelf());
    EXPECT_EQ(util->GetCurGuide(), "");
    // A hide clears the current guide but not the record that it was shown.
    EXPECT_TRUE(util->HasShowGuideMask("newcomer"));
    Click({-150, -150});
    // The same press that was caught before now reaches the background, so the earlier zero was
    // the mask's doing.
    EXPECT_EQ(backgroundClicks, 1);
}

TEST_F(GameUtilTest, GuideMaskEdgeCases) {
    int clicks = 0;
    GameObject* big = MakeButton("Big", {-100, 0}, {160, 160}, &clicks);
    GameObject* hidden = MakeButton("Hidden", {0, 0}, {50, 50}, &clicks);
    hidden->SetActive(false);
    GameObject* bare = MakeRect("Bare", {120, -120}, {40, 40});
    Layout();

    util->ShowGuideMask(hidden, "hidden", 0.0f);
    // An inactive target is refused outright: it neither becomes the current guide nor counts as
    // shown.
    EXPECT_EQ(util->GetCurGuide(), "");
    EXPECT_FALSE(util->HasShowGuideMask("hidden"));
    util->ShowGuideMask(nullptr, "none", 0.0f);
    EXPECT_TRUE(log().Contains("none"));

    // A hide before the delay ends keeps the mask down.
    util->ShowGuideMask(big, "early", 1.0f);
    util->HideGuideMask();
    // Runs past the 1 s delay, when a show that was still pending would raise the mask.
    Seconds(1.5f);
    EXPECT_FALSE(mask()->gameObject()->activeSelf());

    // Only the latest request shows the mask: the earlier, slower one
    // does not restart the hole later on.
    util->ShowGuideMask(big, "slow", 5.0f);
    util->ShowGuideMask(big, "big", 0.0f);
    EXPECT_EQ(util->GetCurGuide(), "big");
    Seconds(3.0f);
    ASSERT_TRUE(mask()->gameObject()->activeSelf());
    // Half the diagonal of the 160 by 160 target, about 113.1.
    EXPECT_NEAR(mask()->current, std::hypot(160.0f, 160.0f) / 2, 0.5f);
    // 6 s in all, past the 5 s of "slow". Had that request still fired, the hole would have jumped
    // back to about 360 a second ago.
    Seconds(3.0f);
    ASSERT_TRUE(mask()->gameObject()->activeSelf());
    EXPECT_NEAR(mask()->current, std::hypot(160.0f, 160.0f) / 2, 0.5f);

    // A target without an image gains a transparent one; the hole starts
    // again from the full screen and shrinks onto the smaller target.
    util->ShowGuideMask(bare, "bare", 0.0f);
    // One frame for the request without delay to take effect, yet too short for the hole to shrink
    // much.
    Seconds(kFrame);
    auto* image = bare->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color.a, 0.0f);
    // The hole was at about 113 for the previous target, so a value above 300 shows a fresh start.
    // The far corner is about 452.5 away.
    EXPECT_GT(mask()->current, 300.0f);
    Seconds(3.0f);
    EXPECT_NEAR(mask()->current, std::hypot(40.0f, 40.0f) / 2, 0.5f);
    EXPECT_EQ(util->GetCurGuide(), "bare");

    // A target that goes away takes the mask with it.
    GameObject::Destroy(bare);
    // No hide is called; the mask has to notice within five frames that its target is gone.
    Seconds(0.1f);
    EXPECT_FALSE(mask()->gameObject()->activeSelf());
    EXPECT_TRUE(log().Contains("destroyed"));
}

TEST_F(GameUtilTest, AServiceWithoutItsPartsLogsAndKeepsGoing) {
    // Set before the component is added, so that the new service finds nothing to load.
    engine::Paths::SetAssetsRoot(tempDir());  // no templates at all
    GameObject* bare = MakeRect("Bare service", {0, 0}, {10, 10});
    auto* lone = bare->AddComponent<GameUtil>();
    // The newest service takes over as the instance, although the prefab's one still exists.
    EXPECT_EQ(GameUtil::Instance(), lone);
    EXPECT_TRUE(log().Contains("no guide mask"));
    EXPECT_TRUE(log().Contains("no loading overlay"));
    EXPECT_FALSE(lone->ShowLoading());
    lone->HideLoading();
    lone->ShowModal(
        "lost", [] { FAIL() << "no box, no confirm"; }, true);
    EXPECT_EQ(lone->modal.get(), nullptr);
    EXPECT_TRUE(log().Contains("no modal template"));
    int clicks = 0;
    lone->ShowGuideMask(MakeButton("Target", {0, 0}, {20, 20}, &clicks), "lost", 0.0f);
    EXPECT_EQ(lone->GetCurGuide(), "");
    lone->HideGuideMask();
    // Longer than the overlay's 3 s, so anything the calls above left pending would come due while
    // the service still lives.
    Seconds(4.0f);
    engine::Paths::SetAssetsRoot({});

    GameObject::Destroy(bare);
    Frames(1);
    // Null even though the prefab's service is still in the scene: the instance does not fall back
    // to an earlier one.
    EXPECT_EQ(GameUtil::Instance(), nullptr) << "no service outlives its object";
}

TEST_F(GameUtilTest, TheMaskPictureCoversItsRectangleLessTheCircle) {
    auto* rt = GameObject::Create("Mask picture")->AddComponent<engine::RectTransform>();
    // The rectangle spans -200 to 200 on both axes, an area of 160000.
    rt->SetSizeDelta({400, 400});
    auto* picture = rt->gameObject()->AddComponent<GuideMaskImage>();
    const float pi = 3.14159265f;
    struct Case {
        const char* what;
        Vector2 centre;
        float radius;
        float area;
    };
    // The hole inside takes off its full 31416, leaving about 128584. Centred on the right edge,
    // only half the circle counts. At x 600 its nearest point is 500, clear of the edge at 200. A
    // radius of 300 reaches past the corners, which are about 282.8 away.
    const Case cases[] = {
        {"no hole", {0, 0}, 0.0f, 160000.0f},
        {"hole inside", {50, -30}, 100.0f, 160000.0f - pi * 10000.0f},
        {"hole cut in half by an edge", {200, 0}, 100.0f, 160000.0f - pi * 5000.0f},
        {"hole off the rectangle", {600, 0}, 100.0f, 160000.0f},
        {"hole over everything", {0, 0}, 300.0f, 0.0f},
    };
    for (const Case& c : cases) {
        picture->centre = c.centre;
        picture->radius = c.radius;
        engine::UIMesh mesh;
        picture->OnPopulateMesh(mesh);
        // The tolerance is 320 square units, which leaves room for a circle made of straight
        // edges.
        EXPECT_NEAR(mesh.Area(), c.area, 160000.0f * 0.002f) << c.what;
        // The area alone would not reveal a mesh that spills over the rectangle's edge.
        for (const auto& v : mesh.vertices) {
            EXPECT_TRUE(v.position.x >= -200 && v.position.x <= 200 && v.position.y >= -200 &&
                        v.position.y <= 200)
                << c.what;
        }
    }
}

TEST_F(GameUtilTest, ScreenShowsTheTargetThroughTheHoleOnly) {
    auto device = engine::RenderDevice::CreateHeadless(kScreen, kScreen);
    ASSERT_NE(device, nullptr);
    engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(device);
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    // Black, so that a bright pixel has to come from something drawn in the scene.
    cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Black();
    maskImage()->color = engine::Color::Black();
    int clicks = 0;
    GameObject* target = MakeButton("Target", {-100, 50}, {60, 60}, &clicks);
    Layout();
    util->ShowGuideMask(target, "shot", 0.0f);
    // Long enough for the hole to finish shrinking, to a radius of about 42.4.
    Seconds(3.0f);
    auto screen = device->ReadPixels();
    ASSERT_NE(screen, nullptr);
    auto lit = [&](int x, int y) {
        // Pixels are counted from the corner: (-100, 50) from the centre is pixel (100, 250).
        const engine::Color c = screen->GetPixel(x + kScreen / 2, y + kScreen / 2);
        // The channels add up to 3 for white, so lit means brighter than half.
        return c.r + c.g + c.b > 1.5f;
    };
    EXPECT_TRUE(lit(-100, 50)) << "the target shows through the hole";
    // 28 is inside the half size of 30, and the point is about 39.6 from the centre, within the
    // radius of 42.4.
    EXPECT_TRUE(lit(-100 + 28, 50 + 28)) << "the target's corner lies inside the hole";
    EXPECT_FALSE(lit(100, -100)) << "the white background is darkened";
    // 60 above the target's centre, outside both the target and the hole.
    EXPECT_FALSE(lit(-100, 50 + 60));
}

}  // namespace
