// The scroll view: drags move the content with the pointer inside its
// range, a fling glides on and comes to rest, and the normalised position
// reads and moves the content and is reported once per frame of movement.

#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

// A 200 x 200 scroll view in the middle of a 400 x 400 screen over a
// content 1000 high, its top at the view's top.
class ScrollRectTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(400, 400);
        Canvas* canvas = ui_test::MakeCanvas();
        Image* view = ui_test::MakeImage(canvas->transform(), "view", {200, 200}, {0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content =
            ui_test::MakeRect(view->transform(), "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 1000}, {0, 0});
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vector2 p) { reports.push_back(p.y); });
        Frames(1);
        reports.clear();
    }
    void Pointer(float x, float y, bool down) { EventSystem::current().ProcessPointer(-1, {x, y}, down); }
    float Y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reports;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointerWithinItsRange) {
    scroll->inertia = false;
    Pointer(200, 200, true);
    Pointer(230, 220, true);  // past the threshold: the drag starts here
    Pointer(260, 300, true);
    EXPECT_FLOAT_EQ(Y(), 80.0f) << "up by the pointer's travel since the drag began";
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f) << "horizontal scrolling is off";
    Pointer(260, -900, true);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "the content's top stays at the view's top";
    Pointer(260, 2000, true);
    EXPECT_FLOAT_EQ(Y(), 800.0f) << "the content's bottom stays at the view's bottom";
    Pointer(260, 2000, false);
    Frames(3);
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f));
}

TEST_F(ScrollRectTest, AFlingGlidesOnSlowsDownAndComesToRest) {
    Pointer(200, 150, true);
    Frames(1);
    for (float y = 170; y <= 250; y += 20) {
        Pointer(200, y, true);
        Frames(1);
    }
    const float released = Y();
    Pointer(200, 250, false);
    Frames(1);
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 0.0f);
    EXPECT_GT(Y(), released) << "the content keeps moving after the release";
    Frames(10);
    EXPECT_LT(scroll->velocity().y, speed);
    EXPECT_TRUE(FramesUntil([&] { return scroll->velocity() == Vector2(0.0f); }));
    const float rest = Y();
    Frames(5);
    EXPECT_FLOAT_EQ(Y(), rest);
    EXPECT_GE(rest, 0.0f);
    EXPECT_LE(rest, 800.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndIsReportedOncePerFrame) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 600.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    Frames(1);
    EXPECT_EQ(reports, (std::vector<float>{0.25f}));
    Frames(2);
    EXPECT_EQ(reports.size(), 1u) << "nothing is reported while the content stands still";

    // A content that shrinks is pulled back into range and reported.
    content->SetSizeDelta({0, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), 300.0f);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports.back(), 0.0f);
    scroll->SetVerticalNormalizedPosition(NAN);
    EXPECT_FLOAT_EQ(Y(), 300.0f) << "a position that is not a number is ignored";
}

}  // namespace
