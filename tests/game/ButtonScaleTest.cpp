// Press feedback of buttons through the real event system: the scale
// tweens to the press scale while held and back on release, the forwarder's
// earlier handlers are replaced, and the button still clicks, also when
// pressed near its edge and held while it shrinks.

#include "game/widgets/ButtonCustom.h"
#include "game/widgets/ButtonEventScale.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/tools/interaction/EventListener.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Sends pointer events to a button on a 400 by 400 screen and reads its local scale while frames
// run. A press or release is handled at once, but the tween it starts moves only with the frames,
// so the tests choose a frame count to look at the middle or the end of it. ButtonEventScale
// scales through the object's event forwarder, while ButtonCustom is a button that scales itself.
// Both are held to the same rule: scaling must not cost the click.
class ButtonScaleTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(400, 400);
        canvas = ui_test::MakeCanvas();
        // Centred and 100 wide, so it spans 150 to 250 on both axes, and Pointer's fixed position
        // (200, 200) hits its middle.
        button = ui_test::MakeImage(canvas->transform(), "button", {100, 100}, {0, 0})->gameObject();
    }
    static void Pointer(bool pressed) {
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, {200, 200},
                                                      pressed);
    }
    float Scale() const { return button->transform()->localScale().x; }
    // Compares all three axes, where Scale reads only x.
    static void ExpectScale(const GameObject& g, Vector3 s) {
        const Vector3 at = g.transform()->localScale();
        EXPECT_FLOAT_EQ(at.x, s.x);
        EXPECT_FLOAT_EQ(at.y, s.y);
        EXPECT_FLOAT_EQ(at.z, s.z);
    }

    engine::Canvas* canvas = nullptr;
    GameObject* button = nullptr;
};

TEST_F(ButtonScaleTest, EventScaleTweensToThePressScaleAndBack) {
    auto* scale = button->AddComponent<ButtonEventScale>();
    // Each axis gets its own value, so a mix-up of axes or a scale taken from x alone would show.
    scale->pressScale = {0.5f, 0.6f, 0.7f};
    scale->normalScale = {1.0f, 1.1f, 1.2f};
    Pointer(true);
    Frames(5);  // half of 0.2 s
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_GT(Scale(), 0.5f);
    // Eleven frames in all are 0.22 s at 0.02 s a frame, just past the 0.2 s tween, so the end
    // value must be reached exactly.
    Frames(6);
    ExpectScale(*button, {0.5f, 0.6f, 0.7f});

    Pointer(false);
    Frames(5);
    EXPECT_GT(Scale(), 0.5f);
    EXPECT_LT(Scale(), 1.0f);
    Frames(6);
    ExpectScale(*button, {1.0f, 1.1f, 1.2f});
}

TEST_F(ButtonScaleTest, AReleaseDuringThePressTakesOverFromWhereItGot) {
    button->AddComponent<ButtonEventScale>();
    Pointer(true);
    // Three frames are 0.06 s, so the release comes while the press tween is still running.
    Frames(3);
    const float pressedTo = Scale();
    EXPECT_LT(pressedTo, 1.0f);
    Pointer(false);
    Frames(1);
    EXPECT_GT(Scale(), pressedTo) << "the press's tween no longer pulls it down";
    // Long enough for both tweens to have ended; a press tween still alive would have left the
    // scale below 1.
    Frames(20);
    ExpectScale(*button, {1, 1, 1});
}

TEST_F(ButtonScaleTest, EventScaleReplacesTheEarlierDownAndUpHandlers) {
    Corvane::EventListener* listener = Corvane::EventListener::Get(button);
    int earlier = 0, clicks = 0;
    // These handlers must be set before the component is added, because adding it is what replaces
    // them. The click handler is there to show that the replacement stops at down and up.
    listener->onDown = [&earlier](GameObject*) { ++earlier; };
    listener->onUp = [&earlier](GameObject*) { ++earlier; };
    listener->onClick = [&clicks](GameObject*) { ++clicks; };
    button->AddComponent<ButtonEventScale>();
    EXPECT_EQ(Corvane::EventListener::Get(button), listener) << "the same forwarder";
    Pointer(true);
    Frames(11);
    // The press scale when none is set.
    ExpectScale(*button, {0.9f, 0.9f, 0.9f});
    Pointer(false);
    Frames(11);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(clicks, 1) << "other handlers stay";
}

// A press near the edge of a button that shrinks while held ends in a click
// however long it is held; once released, the hit area is the button's own.
TEST_F(ButtonScaleTest, APressNearTheEdgeClicksHoweverLongItIsHeld) {
    struct Case {
        const char* widget;
        int heldFrames;
    };
    // One frame catches the button while it has barely begun to shrink; 15 frames are 0.3 s, when
    // the tween is over.
    const Case cases[] = {
        {"ButtonCustom", 1}, {"ButtonCustom", 15}, {"ButtonEventScale", 1}, {"ButtonEventScale", 15}};
    auto pointer = [](float x, bool pressed) {
        engine::EventSystem::current().ProcessPointer(engine::EventSystem::kMousePointerId, {x, 200},
                                                      pressed);
    };
    // The fixture's button lies in the same place and could take the pointer events meant for the
    // one under test.
    GameObject::DestroyImmediate(button);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.widget << " held " << c.heldFrames << " frames");
        // 100 wide round x = 200: its edge at 250.
        GameObject* b = ui_test::MakeImage(canvas->transform(), c.widget, {100, 100}, {0, 0})->gameObject();
        engine::Button* clicked = nullptr;
        if (std::string(c.widget) == "ButtonCustom") {
            // ButtonCustom is itself an engine button, so its own click event is used. The other
            // widget only scales and needs a button next to it.
            auto* custom = b->AddComponent<ButtonCustom>();
            custom->isOpenClickScale = true;
            clicked = custom;
        } else {
            clicked = b->AddComponent<engine::Button>();
            b->AddComponent<ButtonEventScale>();
        }
        int clicks = 0;
        clicked->onClick.AddListener([&clicks] { ++clicks; });
        Frames(1);
        // Inside the full size, whose edge is 250, but outside the shrunken one: at scale 0.9 the
        // edge is at 245, at 0.8 at 240. The release at the same spot must still count as a click.
        pointer(247, true);
        Frames(c.heldFrames);
        pointer(247, false);
        // 0.24 s, enough for the button to be back at full size before the next press.
        Frames(12);
        EXPECT_EQ(clicks, 1);
        // Just beyond the edge at 250. A hit area that stayed enlarged after the first click would
        // raise the count to 2.
        pointer(253, true);
        Frames(c.heldFrames);
        pointer(253, false);
        Frames(12);
        EXPECT_EQ(clicks, 1) << "beside the button";
        GameObject::DestroyImmediate(b);
    }
}

// The switch and the scale expected while held: 0.8 when on, an unchanged 1 when off.
struct CustomCase {
    const char* name;
    bool isOpenClickScale;
    float heldScale;
};

class ButtonCustomTest : public ButtonScaleTest, public ::testing::WithParamInterface<CustomCase> {};

TEST_P(ButtonCustomTest, PressScalesWhenSwitchedOnAndTheButtonStillWorks) {
    const CustomCase& c = GetParam();
    auto* custom = button->AddComponent<ButtonCustom>();
    custom->isOpenClickScale = c.isOpenClickScale;
    int clicks = 0;
    custom->onClick.AddListener([&clicks] { ++clicks; });
    Pointer(true);
    // Checked before any frame runs, so the state must change with the event itself and not with
    // the tween.
    EXPECT_EQ(custom->currentSelectionState(), engine::Selectable::SelectionState::Pressed)
        << "the button's own press handling ran";
    Frames(11);
    EXPECT_FLOAT_EQ(Scale(), c.heldScale);
    Pointer(false);
    EXPECT_NE(custom->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
    Frames(11);
    ExpectScale(*button, {1, 1, 1});
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Switch, ButtonCustomTest,
                         ::testing::Values(CustomCase{"On", true, 0.8f}, CustomCase{"Off", false, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
