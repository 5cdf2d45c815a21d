// Input through synthetic events: touch phases, mouse and key edges, named
// axes and buttons from the project's settings, screen to world, UI hook.

#include <SDL.h>

#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Injected events wait in a queue until the next frame. Each step therefore injects first, runs a
// frame and only then reads the state.
class InputTest : public test_support::EngineTest {};

TEST_F(InputTest, TouchDragReadsBeganMovedStationaryEnded) {
    // 77 is the id the source gives the touch; the game sees the lowest free finger id instead,
    // here 0.
    InputSystem::InjectTouch(77, TouchPhase::Began, {100, 100});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));

    // Both moves fall in one frame and are merged. The delta runs from the last frame's position,
    // (100, 100) to (125, 90), and not from the point in between.
    InputSystem::InjectTouch(77, TouchPhase::Moved, {110, 100});
    InputSystem::InjectTouch(77, TouchPhase::Moved, {125, 90});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(125, 90));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(25, -10));

    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    // An ended touch is still listed for one frame, with its final position, and is gone in the
    // frame after.
    InputSystem::InjectTouch(77, TouchPhase::Ended, {130, 90});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 90));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, QuickTapIsSeenAsBeganThenEndedAndFingerIdsAreReused) {
    // The first touch begins and ends before a frame has run. Its end is held back for a frame, so
    // that code polling once a frame sees both phases.
    InputSystem::InjectTouch(1, TouchPhase::Began, {10, 10});
    InputSystem::InjectTouch(1, TouchPhase::Ended, {10, 10});
    InputSystem::InjectTouch(2, TouchPhase::Began, {50, 50});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // The first touch drops out in the coming frame, which frees finger id 0 for this one.
    InputSystem::InjectTouch(3, TouchPhase::Began, {70, 70});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);  // the remaining touch moved to index 0
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id is taken again
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
    EXPECT_TRUE(log().Contains("out of range"));
}

TEST_F(InputTest, AtMostTenTouches) {
    // Twelve touches begin in the same frame, and the last two are left out.
    for (int i = 0; i < 12; ++i) InputSystem::InjectTouch(i, TouchPhase::Began, {float(i), 0});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 10);
}

TEST_F(InputTest, MouseClickReadsDownHeldUp) {
    InputSystem::InjectMousePosition({50, 60});
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    // In the frame of the press, both the down edge and the held state read true; from the next
    // frame on only the held state does.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputSystem::InjectMouseButton(0, false);
    Frames(1);
    // The up edge comes in the frame where the held state turns false, and it too lasts a single
    // frame.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(3));
}

TEST_F(InputTest, ClicksShorterThanAFrameAreHeldForOneFrameEach) {
    // Two clicks and a move inside one slow frame: the button changes once a
    // frame, each press held for a frame, the move after them waits too.
    InputSystem::InjectMousePosition({10, 10});
    InputSystem::InjectMouseButton(0, true);
    InputSystem::InjectMouseButton(0, false);
    InputSystem::InjectMouseButton(0, true);
    InputSystem::InjectMouseButton(0, false);
    InputSystem::InjectMousePosition({30, 40});
    struct Seen {
        bool down, held, up;
    };
    // One button change is taken per frame, so the four changes need four frames: press, release,
    // press, release. The fifth frame shows the button at rest, with no edge left over.
    const Seen frames[] = {{true, true, false},
                           {false, false, true},
                           {true, true, false},
                           {false, false, true},
                           {false, false, false}};
    for (const Seen& f : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << (&f - frames));
        Frames(1);
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
        EXPECT_EQ(Input::GetMouseButton(0), f.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
    }
    // The move was queued behind the last release and must not overtake it, or the clicks would
    // land at the wrong place.
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
}

TEST_F(InputTest, TypedTextFromSdlEventsLastsOneFrameAndBadUtf8IsDropped) {
    auto sdlText = [](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event is zeroed above and one byte is held back from the copy, so the text always
        // ends in a zero even if it is too long.
        std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
        InputSystem::Get().HandleSdlEvent(&e);
    };
    sdlText("\xC3\xA9");
    sdlText("\xFF");
    InputSystem::InjectText("\xE4\xB8\xAD");
    EXPECT_EQ(Input::inputString(), "") << "events wait for the next frame";
    Frames(1);
    // The valid pieces are joined in the order they arrived. The bad one between them is left out
    // without spoiling its neighbours, and is logged once.
    EXPECT_EQ(Input::inputString(), "\xC3\xA9\xE4\xB8\xAD");
    EXPECT_EQ(log().Count("not valid UTF-8"), 1);
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, KeysAndNamedAxesAndButtonsFromTheSettings) {
    InputSystem::InjectKey(KeyCode::D, true);
    InputSystem::InjectKey(KeyCode::Space, true);
    Frames(1, 0.02f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey("d"));
    // The raw value jumps straight to 1, while the smoothed one climbs by 3 * 0.02 = 0.06 in a
    // frame.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.06f, 1e-5f);  // sensitivity 3 per second
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    // Twenty more frames would bring the smoothed value to 21 * 0.06 = 1.26; it stops at 1.
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_FALSE(Input::GetButtonDown("Jump"));

    // The opposite key snaps through 0.
    InputSystem::InjectKey(KeyCode::D, false);
    InputSystem::InjectKey(KeyCode::LeftArrow, true);
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    // The value goes from 1 to 0 at once and then one step further, to -0.06. Without the snap it
    // would still be near 0.94.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.06f, 1e-5f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));

    // Controller axes and buttons of the Xbox layout.
    InputSystem::InjectControllerAxis(0, 0.1f);  // inside the dead zone
    // Well outside the dead zone, the value is passed on as it is and not rescaled.
    InputSystem::InjectControllerAxis(4, 0.8f);
    InputSystem::InjectKey(KeyCode::JoystickButton0, true);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Leftstick Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Left Trigger"), 0.8f);
    // One physical button can feed several names; both see the press in the same frame.
    EXPECT_TRUE(Input::GetButtonDown("A"));
    EXPECT_TRUE(Input::GetButtonDown("Submit"));

    InputSystem::InjectMouseWheel(2.0f);
    Frames(1);
    // Two wheel steps read as 0.2, so the axis scales them by 0.1. A wheel has no held state, and
    // the value is back at 0 a frame later.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);

    EXPECT_FLOAT_EQ(Input::GetAxis("No Such Axis"), 0.0f);
    EXPECT_FALSE(Input::GetButton("No Such Axis"));
    // The unknown name is asked for twice, as an axis and as a button, but is reported only once.
    // Both calls still return a neutral value.
    EXPECT_EQ(log().Count("Input axis \"No Such Axis\" is not set up"), 1);
}

TEST_F(InputTest, EveryControllerNameOfTheFrameworkIsDefined) {
    // The values read do not matter here: a name that is not set up logs an error, and the check
    // after the loop looks for that. Names of buttons can be read as axes as well.
    for (const char* name :
         {"Leftstick Horizontal", "Leftstick Vertical", "Dpad Horizontal", "Dpad Vertical",
          "Rightstick Horizontal", "Rightstick Vertical", "Left Trigger", "Right Trigger", "A", "B", "X", "Y",
          "Leftstick", "Rightstick", "View", "Menu", "Left Bumper", "Right Bumper"})
        Input::GetAxisRaw(name);
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(InputTest, BadSettingsAreReportedAndSkipped) {
    const auto file = tempDir() / "input.json";
    // Three of the four entries are bad: an unknown key, no name, and a mouse axis number that is
    // not accepted. Each logs one error and is skipped, and loading still succeeds. The temporary
    // stream is closed at the end of the statement, so the file is complete before it is read.
    std::ofstream(file) << R"({"axes": [{"name": "Good", "positive": "space"},
                                        {"name": "BadKey", "positive": "no such key"},
                                        {"positive": "a"},
                                        {"name": "BadAxis", "type": "mouse", "axis": 9}]})";
    EXPECT_TRUE(InputSystem::Get().LoadSettings(file));
    // A single axis is left, so loading replaces the earlier set instead of adding to it.
    EXPECT_EQ(InputSystem::Get().axes().size(), 1u);
    EXPECT_EQ(log().Count(LogType::Error), 3);
    std::ofstream(file) << "not json";
    // Text that is not JSON at all makes the whole load fail, unlike a single bad entry.
    EXPECT_FALSE(InputSystem::Get().LoadSettings(file));
}

TEST_F(InputTest, ScreenToWorldAndPointerOverUiUseTheirHooks) {
    InputSystem::Get().SetScreenSize(1000, 500);
    // No hook is set yet, so a default view is used. The middle of the screen maps to the origin,
    // and a depth of 10 gives z = 0, which puts that view's camera at z = -10.
    const Vector3 centre = Input::ScreenToWorldPoint({500, 250, 10});
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-5f);
    const Vector3 corner = Input::ScreenToWorldPoint({1000, 500, 0});
    EXPECT_NEAR(corner.x, 10.0f, 1e-4f);  // size 5 times aspect 2
    EXPECT_NEAR(corner.y, 5.0f, 1e-4f);

    // The hook takes over the whole conversion, depth included: (4, 6, 2) halves to (2, 3, 1).
    Input::SetScreenToWorld([](const Vector3& s) { return s * 0.5f; });
    EXPECT_EQ(Input::ScreenToWorldPoint({4, 6, 2}), Vector3(2, 3, 1));

    // Without a hook, no pointer counts as being over the UI.
    EXPECT_FALSE(Input::IsPointerOverUI());
    Input::SetPointerOverUI([](int id) { return id == 3; });
    EXPECT_TRUE(Input::IsPointerOverUI(3));
    EXPECT_FALSE(Input::IsPointerOverUI(-1));
}

TEST_F(InputTest, InjectedControllerButtonsReadAsAControllersWould) {
    struct Case {
        engine::ControllerButton button;
        const char* axis;  // the pad's axis, or null
        float value;
        const char* name;  // the named button, when not the pad
    };
    // The pad's directions read as axes, with left as -1 and up as 1, while the other buttons are
    // looked up by name. Each row therefore fills in either the axis or the name and leaves the
    // other null.
    const Case cases[] = {
        {engine::ControllerButton::A, nullptr, 0, "A"},
        {engine::ControllerButton::Start, nullptr, 0, "Menu"},
        {engine::ControllerButton::RightShoulder, nullptr, 0, "Right Bumper"},
        {engine::ControllerButton::DpadLeft, "Dpad Horizontal", -1.0f, nullptr},
        {engine::ControllerButton::DpadUp, "Dpad Vertical", 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        InputSystem::InjectControllerButton(c.button, true);
        Frames(1);
        if (c.axis) {
            EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), c.value);
        } else {
            EXPECT_TRUE(Input::GetButtonDown(c.name));
        }
        // Releasing the button before the next case checks the way back, to 0 or to an up edge,
        // and keeps one case from leaking into the next.
        InputSystem::InjectControllerButton(c.button, false);
        Frames(1);
        if (c.axis) {
            EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), 0.0f);
        } else {
            EXPECT_TRUE(Input::GetButtonUp(c.name));
        }
    }
    // A number outside the known buttons is reported in the log instead of being used.
    InputSystem::InjectControllerButton(static_cast<engine::ControllerButton>(40), true);
    EXPECT_TRUE(log().Contains("controller button 40 is out of range"));
}

}  // namespace
