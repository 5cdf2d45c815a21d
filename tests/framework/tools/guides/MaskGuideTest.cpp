// The guide's masks on a 400 x 400 overlay canvas named "Canvas": the
// rectangular hole frames a button and shrinks onto it from the canvas's
// corners, its UIPenetrate lets presses through over the button only; the
// circular hole frames its target when it wakes and shrinks the same way;
// and a screenshot shows the target clear and the rest darkened.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoleMaskImage.h"
#include "engine/ui/UISystem.h"
#include "framework/tools/guides/CircleMaskGuide.h"
#include "framework/tools/guides/RectMaskGuide.h"
#include "framework/tools/guides/UIPenetrate.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Offscreen.h"
#include "tests/support/UiTestScene.h"

namespace Corvane::test {
namespace {

using engine::HoleMaskImage;
using engine::Vector2;

// Each test builds a full-screen mask above a white background button and a small target at (100,
// 100), lets a guide frame the target, and steps frames of fixed length while the hole shrinks.
// The rectangular guide frames when SetTarget is called, the circular one when its object becomes
// active, so the circle's target has to be set while the object is still inactive. The checks read
// the guide's fields, the values it writes to the material, the clicks that reach the two buttons,
// and at the end the rendered pixels. Positions are measured from the canvas centre, so its
// corners lie at plus and minus 200.
constexpr int kScreen = 400;
// With a fixed frame time the animation is the same on every run.
constexpr float kFrame = 0.02f;

// The canvas distance from (100, 100) to the canvas's corners.
const float kFarCorner = std::hypot(300.0f, 300.0f);   // bottom-left
// The offsets from (100, 100) to (-200, 200) are 300 and 100, which gives about 316.2; to (200,
// -200) it is the same. The far corner is about 424.3 away and the near one 141.4.
const float kSideCorner = std::hypot(300.0f, 100.0f);  // top-left and bottom-right
const float kNearCorner = std::hypot(100.0f, 100.0f);  // top-right

class MaskGuideTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(kScreen, kScreen);
        // The guides look their canvas up by this object name, so it is part of the set-up and not
        // just a label.
        canvas = ui_test::MakeCanvas("Canvas");
        // Under everything, to see presses that leak past the mask.
        MakeButton("Background", {kScreen, kScreen}, {0, 0}, &backgroundClicks);
        target = MakeButton("Target", {80, 40}, {100, 100}, &targetClicks);
    }
    engine::Image* MakeButton(const std::string& name, Vector2 size, Vector2 at, int* clicks) {
        engine::Image* image = ui_test::MakeImage(canvas->transform(), name, size, at);
        // The listener keeps the raw pointer, so the counter has to outlive the button; the
        // fixture's own members do.
        image->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([clicks] { ++*clicks; });
        return image;
    }
    // A full-screen mask image over everything, its object inactive until
    // the caller has added the guide.
    engine::GameObject* MakeMask(const char* shader) {
        // Anchors from 0 to 1 with no extra size stretch the mask over the whole canvas. It is
        // made after the buttons, so it lies above them.
        engine::RectTransform* rt =
            ui_test::MakeRect(canvas->transform(), "Mask", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
        engine::GameObject* g = rt->gameObject();
        // Components added to an inactive object do not wake yet, which gives the caller time to
        // set the target and the material.
        g->SetActive(false);
        auto* image = g->AddComponent<HoleMaskImage>();
        // Black at alpha 0.8 leaves a fifth of what is below; the screenshot test expects this
        // value.
        image->color = engine::Color{0, 0, 0, 0.8f};
        // A null shader leaves the image without a material, as one of the failure cases needs.
        if (shader) image->material = std::make_shared<engine::Material>(shader);
        return g;
    }
    RectMaskGuide* MakeRectMask() {
        engine::GameObject* g = MakeMask(HoleMaskImage::kRectShader);
        g->AddComponent<UIPenetrate>();
        auto* guide = g->AddComponent<RectMaskGuide>();
        g->SetActive(true);
        // The rectangles must be laid out before the caller frames a target, as the guide measures
        // the target and the canvas.
        Layout();
        return guide;
    }
    static void Layout() { engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout(); }
    // Rounding matters: 0.3 / 0.02 can come out just below 15 in floats, and cutting it off would
    // lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame)), kFrame); }
    // A press and release at `at` from the screen's centre.
    static void Click(Vector2 at) {
        // Pointer events count from the screen's corner, so (100, 100) from the centre becomes
        // (300, 300).
        const Vector2 p = at + Vector2{kScreen / 2.0f, kScreen / 2.0f};
        // Press and release at the same point form one click on whatever the raycast hits.
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, p, true);
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, p, false);
    }

    engine::Canvas* canvas = nullptr;
    engine::Image* target = nullptr;
    int targetClicks = 0;
    int backgroundClicks = 0;
};

TEST_F(MaskGuideTest, RectHoleStartsAtTheCanvasCornersAndShrinksOntoTheTarget) {
    RectMaskGuide* guide = MakeRectMask();
    guide->SetTarget(target);
    EXPECT_EQ(guide->Target.get(), target);
    EXPECT_EQ(guide->_center, engine::Vector4(100, 100, 0, 0));
    // Half of the target's 80 x 40. The fields hold half sizes, measured from the hole's centre.
    EXPECT_FLOAT_EQ(guide->_targetOffsetX, 40.0f);
    EXPECT_FLOAT_EQ(guide->_targetOffsetY, 20.0f);
    // Corners 0 and 2 raise the half width, 1 and 3 the half height.
    EXPECT_NEAR(guide->_currentOffsetX, std::max(kFarCorner, kNearCorner), 1e-3f);
    EXPECT_NEAR(guide->_currentOffsetY, kSideCorner, 1e-3f);
    // A reference to the guide's own material, so the reads after the animation see the values it
    // has written since.
    const engine::Material& m = *guide->_material;
    EXPECT_EQ(m.GetVector(HoleMaskImage::kCenter), guide->_center);
    EXPECT_FLOAT_EQ(m.GetFloat(HoleMaskImage::kHalfWidth), guide->_currentOffsetX);

    float lastX = guide->_currentOffsetX, lastY = guide->_currentOffsetY;
    // 25 frames of 0.02 are the half second of smoothing time. The hole must shrink in every frame
    // and never become smaller than the target.
    for (int i = 0; i < 25; ++i) {
        Frames(1, kFrame);
        EXPECT_LT(guide->_currentOffsetX, lastX);
        EXPECT_LT(guide->_currentOffsetY, lastY);
        EXPECT_GE(guide->_currentOffsetX, 40.0f);
        EXPECT_GE(guide->_currentOffsetY, 20.0f);
        lastX = guide->_currentOffsetX;
        lastY = guide->_currentOffsetY;
    }
    EXPECT_TRUE(guide->_isUpdate) << "half a second is the smoothing time, not the end";
    Seconds(5.0f);
    // The update ends by itself once the sizes have settled, and the material must by then hold
    // the target's half sizes.
    EXPECT_FALSE(guide->_isUpdate);
    EXPECT_NEAR(m.GetFloat(HoleMaskImage::kHalfWidth), 40.0f, 1e-3f);
    EXPECT_NEAR(m.GetFloat(HoleMaskImage::kHalfHeight), 20.0f, 1e-3f);

    // Framed before its object wakes, it drives its material and penetrate all the same.
    engine::GameObject* early = MakeMask(HoleMaskImage::kRectShader);
    early->AddComponent<UIPenetrate>();
    auto* asleep = early->AddComponent<RectMaskGuide>();
    // Called before the object was ever active, so the guide has to find its material and the
    // UIPenetrate here rather than on waking.
    asleep->SetTarget(target);
    EXPECT_EQ(early->GetComponent<UIPenetrate>()->mTargetImage.get(), target);
    // ASSERT, because the next line reads through the pointer.
    ASSERT_NE(asleep->_material, nullptr);
    EXPECT_EQ(asleep->_material->GetVector(HoleMaskImage::kCenter), guide->_center);
    early->SetActive(true);
    Seconds(5.0f);
    EXPECT_FALSE(asleep->_isUpdate);
    EXPECT_NEAR(asleep->_material->GetFloat(HoleMaskImage::kHalfWidth), 40.0f, 1e-3f);
}

TEST_F(MaskGuideTest, ASecondTargetStartsFromThePresentHalfSizesGrownToItsCorners) {
    engine::Image* centred = MakeButton("Centred", {20, 20}, {0, 0}, &targetClicks);
    // From the centre all four corners are equally far, about 282.8, so both axes share one value.
    const float centreCorner = std::hypot(200.0f, 200.0f);
    struct Case {
        const char* what;
        float after;  // seconds of the first animation
        engine::Image* second;
        float cornerX, cornerY;  // the second target's largest corner distances per axis
    };
    // The second framing starts from the larger of the present half size and the new corner
    // distance on each axis. A hole that has shrunk below that distance therefore jumps back out,
    // and one that is still larger keeps its size.
    const Case cases[] = {
        {"the same target at once", 0.0f, target, kFarCorner, kSideCorner},
        {"the same target later: back to its corners", 0.3f, target, kFarCorner, kSideCorner},
        {"a centred target later: the present sizes stay", 0.1f, centred, centreCorner, centreCorner},
        {"a centred target much later", 1.0f, centred, centreCorner, centreCorner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectMaskGuide* guide = MakeRectMask();
        guide->SetTarget(target);
        Seconds(c.after);
        // Read before the second SetTarget, which overwrites both fields.
        const float x = guide->_currentOffsetX, y = guide->_currentOffsetY;
        guide->SetTarget(c.second);
        EXPECT_NEAR(guide->_currentOffsetX, std::max(x, c.cornerX), 1e-3f);
        EXPECT_NEAR(guide->_currentOffsetY, std::max(y, c.cornerY), 1e-3f);
        EXPECT_TRUE(guide->_isUpdate);
        engine::GameObject::Destroy(guide->gameObject());
        // The frame lets the old mask go, so the next round does not work with two of them.
        Frames(1, kFrame);
    }
}

TEST_F(MaskGuideTest, PressesPassThroughTheHoleToTheButtonOnlyUntilTheTargetIsCleared) {
    RectMaskGuide* guide = MakeRectMask();
    guide->SetTarget(target);
    // Long enough for the hole to close in on the target before the presses are tried.
    Seconds(3.0f);
    auto* penetrate = guide->GetComponent<UIPenetrate>();
    EXPECT_EQ(penetrate->mTargetImage.get(), target);
    struct Case {
        const char* what;
        Vector2 at;
        bool reachesTarget;
    };
    // The target covers x from 60 to 140 and y from 80 to 120. (138, 118) is 2 units inside its
    // corner, while (100, 125) and (55, 100) are 5 units outside.
    const Case cases[] = {
        {"the hole's centre", {100, 100}, true},    {"inside a corner of the hole", {138, 118}, true},
        {"just above the hole", {100, 125}, false}, {"just left of the hole", {55, 100}, false},
        {"far away", {-150, -150}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        targetClicks = 0;
        Click(c.at);
        EXPECT_EQ(targetClicks, c.reachesTarget ? 1 : 0);
        EXPECT_EQ(backgroundClicks, 0) << "the mask catches what the hole does not pass";
    }

    // Clearing the target stops the animation and shuts the hole at once: all sizes become 0, in
    // the material too.
    guide->SetTarget(nullptr);
    EXPECT_EQ(penetrate->mTargetImage.get(), nullptr);
    EXPECT_FALSE(guide->_isUpdate);
    EXPECT_EQ(guide->_currentOffsetX, 0.0f);
    EXPECT_EQ(guide->_targetOffsetY, 0.0f);
    EXPECT_EQ(guide->_material->GetFloat(HoleMaskImage::kHalfWidth), 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 screen = c.at + Vector2{kScreen / 2.0f, kScreen / 2.0f};
        // True means that the mask itself takes the press. Without a target this has to hold
        // everywhere, also where the hole used to be.
        EXPECT_TRUE(penetrate->IsRaycastLocationValid(screen, nullptr));
        targetClicks = 0;
        Click(c.at);
        EXPECT_EQ(targetClicks, 0);
    }
    EXPECT_EQ(backgroundClicks, 0);
}

TEST_F(MaskGuideTest, CircleHoleFramesItsTargetWhenItWakesAndShrinksOntoIt) {
    engine::GameObject* mask = MakeMask(HoleMaskImage::kCircleShader);
    auto* guide = mask->AddComponent<CircleMaskGuide>();
    guide->Target = engine::Handle<engine::Image>(target);
    // Waking measures the target straight away, so the layout pass has to come before SetActive.
    Layout();
    mask->SetActive(true);
    // The circle has to contain the target's corners: hypot(80, 40) / 2 is about 44.7, more than
    // the half width of 40.
    const float radius = std::hypot(80.0f, 40.0f) / 2.0f;  // half the diagonal
    EXPECT_NEAR(guide->_radius, radius, 1e-3f);
    EXPECT_EQ(guide->_center, engine::Vector4(100, 100, 0, 0));
    // The start radius is the largest corner distance, here to the bottom-left corner.
    EXPECT_NEAR(guide->_currentRadius, kFarCorner, 1e-3f) << "the whole screen to start with";
    const engine::Material& m = *guide->_material;
    EXPECT_EQ(m.GetVector(HoleMaskImage::kCenter), guide->_center);
    EXPECT_FLOAT_EQ(m.GetFloat(HoleMaskImage::kRadius), guide->_currentRadius);
    float last = guide->_currentRadius;
    for (int i = 0; i < 25; ++i) {
        Frames(1, kFrame);
        EXPECT_LT(guide->_currentRadius, last);
        EXPECT_GE(guide->_currentRadius, radius);
        last = guide->_currentRadius;
    }
    Seconds(5.0f);
    EXPECT_NEAR(m.GetFloat(HoleMaskImage::kRadius), radius, 1e-3f);
    // Without UIPenetrate the circle catches every press, the hole's too.
    Click({100, 100});
    EXPECT_EQ(targetClicks, 0);
    EXPECT_EQ(backgroundClicks, 0);
}

TEST_F(MaskGuideTest, MasksThatCannotFrameSayWhyAndLeaveTheHoleAlone) {
    struct Case {
        const char* what;
        bool holeImage;
        const char* shader;
        bool withTarget;
        const char* canvasName;
        const char* line;
        bool drives;  // the material is driven
    };
    // Only the first three cases stop the guide. Without a material it gets a new one, and with
    // the rectangle's material it logs a complaint; in both cases it goes on and drives the
    // material.
    const Case cases[] = {
        {"no target", true, HoleMaskImage::kCircleShader, false, "Canvas", "no target to frame", false},
        {"no canvas of that name", true, HoleMaskImage::kCircleShader, true, "Screen",
         "no canvas on an object named Canvas", false},
        {"no hole image", false, nullptr, true, "Canvas", "no HoleMaskImage", false},
        {"no material", true, nullptr, true, "Canvas", "it gets one of UI/HoleMaskCircle", true},
        {"a rectangle's material", true, HoleMaskImage::kRectShader, true, "Canvas", "not UI/HoleMaskCircle",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log().Clear();
        // Renamed in each round, so a later case gets "Canvas" back after the one that used
        // "Screen".
        canvas->gameObject()->SetName(c.canvasName);
        engine::RectTransform* rt =
            ui_test::MakeRect(canvas->transform(), "Mask", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
        engine::GameObject* g = rt->gameObject();
        g->SetActive(false);
        HoleMaskImage* image = nullptr;
        if (c.holeImage) {
            image = g->AddComponent<HoleMaskImage>();
            if (c.shader) image->material = std::make_shared<engine::Material>(c.shader);
        }
        auto* guide = g->AddComponent<CircleMaskGuide>();
        if (c.withTarget) guide->Target = engine::Handle<engine::Image>(target);
        Layout();
        // Framing is tried when the object wakes, so image, material, target and canvas name all
        // have to be in place by now.
        g->SetActive(true);
        Frames(2, kFrame);
        EXPECT_TRUE(log().Contains(c.line));
        EXPECT_EQ(guide->_material != nullptr, c.drives);
        if (image && image->material) {
            // The radius property is there only if the guide has written it. An untouched circle
            // material does not have it, which shows that the guide left it alone.
            EXPECT_EQ(image->material->HasProperty(HoleMaskImage::kRadius), c.drives);
        }
        engine::GameObject::Destroy(g);
        Frames(1, kFrame);
    }
    // A rectangle mask asked to frame with no canvas shuts its hole.
    canvas->gameObject()->SetName("Screen");
    RectMaskGuide* guide = MakeRectMask();
    log().Clear();
    guide->SetTarget(target);
    EXPECT_TRUE(log().Contains("the target cannot be framed"));
    // The same state as after SetTarget(nullptr): no target is left through which a press could
    // pass.
    EXPECT_EQ(guide->GetComponent<UIPenetrate>()->mTargetImage.get(), nullptr);
    EXPECT_FALSE(guide->_isUpdate);
}

TEST_F(MaskGuideTest, ScreenshotShowsTheTargetClearThroughTheHoleAndTheRestDimmed) {
    // The device is held for the whole test, since both the screenshot and the pixel read go
    // through it.
    auto device = test_support::UseOffscreen(kScreen, kScreen);
    ASSERT_NE(device, nullptr);
    test_support::AddMainCamera(engine::Color::Black());
    struct Case {
        const char* shape;
        const char* file;
    };
    for (const Case& c : {Case{"rect", "guide_hole_rect.png"}, Case{"circle", "guide_hole_circle.png"}}) {
        SCOPED_TRACE(c.shape);
        const bool rect = std::string(c.shape) == "rect";
        engine::GameObject* mask = nullptr;
        if (rect) {
            RectMaskGuide* guide = MakeRectMask();
            guide->SetTarget(target);
            mask = guide->gameObject();
        } else {
            mask = MakeMask(HoleMaskImage::kCircleShader);
            // The target is set while the mask is still inactive, because the circle frames it on
            // waking.
            mask->AddComponent<CircleMaskGuide>()->Target = engine::Handle<engine::Image>(target);
            Layout();
            mask->SetActive(true);
        }
        Seconds(3.0f);
        ASSERT_TRUE(device->SaveScreenshot(test_support::ScreenshotPath(c.file, tempDir()).string()));
        auto shot = device->ReadPixels();
        ASSERT_NE(shot, nullptr);
        // Takes points measured from the centre, like the button positions, and shifts them to
        // pixels.
        auto at = [&](int x, int y) { return shot->GetPixel(x + kScreen / 2, y + kScreen / 2); };
        // White under black at alpha 0.8 gives 1 * 0.2 + 0 * 0.8 = 0.2 in each colour channel.
        const engine::Color white = engine::Color::White(), dimmed{0.2f, 0.2f, 0.2f, 1.0f};
        EXPECT_TRUE(test_support::Near(at(100, 100), white)) << "the hole's centre is clear";
        // One set of points serves both shapes. (136, 116) is 4 units inside the target's corner
        // and about 39.4 from the centre, so it also lies within the circle's 44.7. (100, 160) is
        // 60 away and outside both.
        EXPECT_TRUE(test_support::Near(at(136, 116), white)) << "so is the target's corner";
        EXPECT_TRUE(test_support::Near(at(100, 160), dimmed)) << "above the hole";
        EXPECT_TRUE(test_support::Near(at(-150, -150), dimmed)) << "far from the hole";
        EXPECT_TRUE(test_support::Near(at(0, 100), dimmed)) << "left of the hole";
        // A mask left over from the first round would dim the second picture twice, to 0.04
        // instead of 0.2.
        engine::GameObject::Destroy(mask);
        Frames(1, kFrame);
    }
}

}  // namespace
}  // namespace Corvane::test
