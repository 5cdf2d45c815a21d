// Percent placement of UI elements: the anchors follow the rectangle (with
// the screen-ratio correction when asked) and the font follows the screen
// height, recomputed every frame.

#include "game/widgets/UICanvasScale.h"
#include "game/widgets/UITextScale.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

namespace game::test {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class UICanvasScaleTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ui_test::MakeCanvas();
    }
    // An element under the canvas with `T` set up by `settings` before it wakes.
    template <class T, class Settings>
    T* Make(Settings settings, bool withText = false) {
        // The 0.5 values match no anchor the tests expect, so a component that never ran can't
        // pass by its starting placement.
        RectTransform* rt = ui_test::MakeRect(canvas->transform(), "element", {0.5f, 0.5f}, {0.5f, 0.5f},
                                              {0.5f, 0.5f}, {0, 0}, {0, 0});
        engine::GameObject* g = rt->gameObject();
        // The object is off while its parts are added, so the settings are in place when switching
        // it on wakes the component; on an active object it would wake with its default fields
        // first.
        g->SetActive(false);
        // Added ahead of the component, so the text is already there when that wakes.
        if (withText) g->AddComponent<engine::Text>();
        T* c = g->AddComponent<T>();
        settings(*c);
        g->SetActive(true);
        return c;
    }
    static void ExpectAnchors(const RectTransform& rt, Vector2 min, Vector2 max) {
        EXPECT_FLOAT_EQ(rt.anchorMin().x, min.x);
        EXPECT_FLOAT_EQ(rt.anchorMin().y, min.y);
        EXPECT_FLOAT_EQ(rt.anchorMax().x, max.x);
        EXPECT_FLOAT_EQ(rt.anchorMax().y, max.y);
    }
    engine::Canvas* canvas = nullptr;
};

// One row: the screen, the percent rectangle and the anchors it must give. The name becomes part
// of the test's name, so it must be unique in the suite and hold only letters, digits or
// underscores.
struct PlacementCase {
    const char* name;
    int screenWidth, screenHeight;
    bool screenRatioScale;
    Rect rect;
    Vector2 anchorMin, anchorMax;
};

class UICanvasScalePlacementTest : public UICanvasScaleTest,
                                   public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(UICanvasScalePlacementTest, AnchorsFollowThePercentRectangle) {
    const PlacementCase& c = GetParam();
    engine::Screen::SetSize(c.screenWidth, c.screenHeight);
    auto* scale = Make<UICanvasScale>([&c](UICanvasScale& s) {
        s.screenRatioScale = c.screenRatioScale;
        s.rect = c.rect;
    });
    Frames(1);
    ExpectAnchors(*scale->GetComponent<RectTransform>(), c.anchorMin, c.anchorMax);
}

// Percent becomes a fraction of the parent: {10, 20, 30, 40} gives 0.1 to 0.1 + 0.3 = 0.4 across
// and 0.2 to 0.6 up. On the square screen the ratio is 1, so the height stays 20 and only the
// shift acts: down by 20 / 4 = 5, from 40..60 to 35..55.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, UICanvasScalePlacementTest,
    ::testing::Values(
        PlacementCase{"TheDefaultFillsTheParent", 1080, 1920, false, {0, 0, 100, 100}, {0, 0}, {1, 1}},
        PlacementCase{"APercentRectangle", 1080, 1920, false, {10, 20, 30, 40}, {0.1f, 0.2f}, {0.4f, 0.6f}},
        // Height 100 x 1080 / 1920 = 56.25, moved down by 56.25 / 4 = 14.0625.
        PlacementCase{"ScreenRatioOnAPortraitScreen",
                      1080,
                      1920,
                      true,
                      {0, 0, 100, 100},
                      {0, -0.140625f},
                      {1, 0.421875f}},
        PlacementCase{
            "ScreenRatioOnASquareScreen", 800, 800, true, {20, 40, 60, 20}, {0.2f, 0.35f}, {0.8f, 0.55f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UICanvasScaleTest, AScreenChangeTakesEffectTheNextFrame) {
    engine::Screen::SetSize(1080, 1920);
    auto* scale = Make<UICanvasScale>([](UICanvasScale& s) { s.screenRatioScale = true; });
    Frames(1);
    engine::Screen::SetSize(1080, 2340);
    Frames(1);
    // About 46.15 percent: a quarter of it lies below the parent's bottom edge and three quarters
    // above, so the anchors run from about -0.115 to 0.346. The 1920 screen would give 0.422 at
    // the top, so a stale value fails.
    const float height = 100.0f * 1080.0f / 2340.0f;
    ExpectAnchors(*scale->GetComponent<RectTransform>(), {0, -0.25f * height / 100.0f},
                  {1, 0.75f * height / 100.0f});
}

struct FontCase {
    const char* name;
    int screenHeight;
    float ratio;
    int fontSize;
};

class UITextScaleFontTest : public UICanvasScaleTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(UITextScaleFontTest, TheFontIsTheWholePartOfThePercentOfTheScreenHeight) {
    const FontCase& c = GetParam();
    engine::Screen::SetSize(1080, c.screenHeight);
    auto* scale = Make<UITextScale>([&c](UITextScale& s) { s.ratio = c.ratio; }, true);
    Frames(1);
    EXPECT_EQ(scale->GetComponent<engine::Text>()->fontSize, c.fontSize);
}

// 3 percent of 1170 is 35.1 and 2.5 percent of 2340 is 58.5; the latter must give 58, where
// rounding up would give 59.
INSTANTIATE_TEST_SUITE_P(Heights, UITextScaleFontTest,
                         ::testing::Values(FontCase{"TenPercentOf1920", 1920, 10.0f, 192},
                                           FontCase{"TenPercentOf960", 960, 10.0f, 96},
                                           FontCase{"ThreePercentOf1170", 1170, 3.0f, 35},
                                           FontCase{"TwoAndAHalfPercentOf2340", 2340, 2.5f, 58}),
                         [](const auto& info) { return std::string(info.param.name); });

// Its rectangle places the text as UICanvasScale does, with no ratio
// correction; font and anchors follow a new screen the next frame.
TEST_F(UICanvasScaleTest, TextScaleFollowsTheScreenEveryFrame) {
    engine::Screen::SetSize(1080, 1920);
    auto* scale = Make<UITextScale>([](UITextScale& s) { s.rect = {10, 20, 80, 10}; }, true);
    Frames(1);
    ExpectAnchors(*scale->GetComponent<RectTransform>(), {0.1f, 0.2f}, {0.9f, 0.3f});
    // Width / height goes from 0.5625 to 0.75, so a ratio correction would move the anchors; they
    // must stay while the font drops to 10 percent of 960, with the ratio left at its default.
    engine::Screen::SetSize(720, 960);
    Frames(1);
    EXPECT_EQ(scale->GetComponent<engine::Text>()->fontSize, 96);
    ExpectAnchors(*scale->GetComponent<RectTransform>(), {0.1f, 0.2f}, {0.9f, 0.3f});
}

TEST_F(UICanvasScaleTest, WithoutItsPartsItWarnsAndDoesNothing) {
    // A plain object with neither a rectangle nor a text carries both components; two frames show
    // that they keep running without logging an error.
    engine::GameObject* bare = engine::GameObject::Create("bare");
    bare->AddComponent<UICanvasScale>();
    bare->AddComponent<UITextScale>();
    Frames(2);
    EXPECT_TRUE(log().Contains("UICanvasScale: bare has no rect transform"));
    EXPECT_TRUE(log().Contains("UITextScale: bare has no text"));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace game::test
