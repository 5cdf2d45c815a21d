// Pointer states from synthetic touches and mouse events, and pointers
// driven by timed scripts.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "slicing/gestures/Dezera2RInputController.h"
#include "tests/support/EngineFixture.h"

using engine::InputSystem;
using engine::TouchPhase;
using engine::Vector2;
using slicing::Dezera2RInputController;

namespace {

// The four states of one pointer as a single value, so one assertion compares them together and a
// wrong combination can't slip by.
struct Flags {
    bool clicked, pressed, holding, released;
    bool operator==(const Flags&) const = default;
};
// gtest finds this operator through the type's namespace and prints both sides of a failed
// comparison by state name instead of as raw bytes.
std::ostream& operator<<(std::ostream& o, const Flags& f) {
    return o << "{clicked " << f.clicked << ", pressed " << f.pressed << ", holding " << f.holding
             << ", released " << f.released << "}";
}

// The controller here belongs to no scene object, so its pointers change only when a test calls it
// or refreshes it through Frame.
class InputControllerTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One world unit per 100 pixels.
        engine::Input::SetScreenToWorld([](const engine::Vector3& p) { return p / 100.0f; });
    }
    // One frame of the engine, then one refresh as a controller does late in it.
    void Frame(float dt = 0.02f) {
        // The engine frame must come first: it takes in the injected events and moves time on, and
        // the refresh then turns them into flags. Frames alone lets time pass without touching the
        // pointers.
        Frames(1, dt);
        input.Refresh();
    }
    Flags FlagsOf(int id = 0) const {
        return {input.GetInputClicked(id), input.GetInputPressed(id), input.GetInputHolding(id),
                input.GetInputReleased(id)};
    }
    // World units, not pixels: a mouse at pixel (300, 200) reads as (3, 2).
    Vector2 Position(int id = 0) const { return input.GetInputPosition(id)->ToVector2(); }

    // Built anew for each test, as gtest makes a new fixture object each time; touchDetected is
    // static and therefore not part of this object's state.
    Dezera2RInputController input;
};

// Holding trails pressed by one refresh. It is still false on the refresh that sees the press, and
// still true on the one that reports the release, so released and holding are seen together once
// before everything clears.
TEST_F(InputControllerTest, MouseClickHoldsFromTheSecondRefreshAndReleasesOnce) {
    InputSystem::InjectMousePosition({100, 200});
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{false, false, false, false}));
    EXPECT_EQ(Position(), Vector2(1, 2));  // followed while up

    InputSystem::InjectMouseButton(0, true);
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{true, true, false, false}));
    InputSystem::InjectMousePosition({300, 200});
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{false, true, true, false}));
    EXPECT_EQ(Position(), Vector2(3, 2));

    InputSystem::InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{false, false, true, true}));
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{false, false, false, false}));
    // The mouse drives pointer 0 only.
    EXPECT_EQ(FlagsOf(1), (Flags{false, false, false, false}));
}

// A touch needs two refreshes to become a press. Code that reads the position on the first clicked
// refresh gets the old one, here the initial (0, 0), and clicked alone doesn't mean that a press
// has begun.
TEST_F(InputControllerTest, TouchIsClickedBeforeItsPositionUpdates) {
    InputSystem::InjectTouch(7, TouchPhase::Began, {200, 100});
    Frame();
    // Began: clicked, not pressed, position not yet taken.
    EXPECT_EQ(FlagsOf(), (Flags{true, false, false, false}));
    EXPECT_EQ(Position(), Vector2(0, 0));
    EXPECT_TRUE(Dezera2RInputController::touchDetected);

    InputSystem::InjectTouch(7, TouchPhase::Moved, {300, 100});
    Frame();
    // First moved refresh: clicked again, now pressed at the new position.
    EXPECT_EQ(FlagsOf(), (Flags{true, true, false, false}));
    EXPECT_EQ(Position(), Vector2(3, 1));
    Frame();  // stationary
    EXPECT_EQ(FlagsOf(), (Flags{false, true, true, false}));

    // The lift is injected at x = 400 pixels, but the pointer stays at 3 from the last move.
    InputSystem::InjectTouch(7, TouchPhase::Ended, {400, 100});
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{false, false, true, true}));
    EXPECT_EQ(Position(), Vector2(3, 1));  // an ended touch does not move the pointer
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{false, false, false, false}));
}

// Both phases arrive before a single frame. The tap shows up as two clicked refreshes and then
// nothing: released is never reported, so code that waits for a release to finish a gesture gets
// none from such a tap.
TEST_F(InputControllerTest, QuickTapIsClickedTwiceAndNeverPressed) {
    InputSystem::InjectTouch(1, TouchPhase::Began, {100, 100});
    InputSystem::InjectTouch(1, TouchPhase::Ended, {100, 100});
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{true, false, false, false}));
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{true, false, false, false}));
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{false, false, false, false}));
}

// Touches are read by index: whichever finger lifts, pointer 1 ends and
// pointer 0 takes the finger that stays.
TEST_F(InputControllerTest, TwoFingersLiftingInEitherOrder) {
    for (const bool firstLiftsFirst : {true, false}) {
        SCOPED_TRACE(firstLiftsFirst ? "first finger lifts first" : "second finger lifts first");
        // Takes the pointers of a new controller, so flags and positions left by the first pass
        // don't leak into the second.
        input.pointers = Dezera2RInputController{}.pointers;
        InputSystem::InjectTouch(1, TouchPhase::Began, {100, 100});
        InputSystem::InjectTouch(2, TouchPhase::Began, {500, 100});
        Frame();
        // The first frame only clicks both pointers; the second takes their positions and presses
        // them.
        Frame();
        EXPECT_EQ(Position(0), Vector2(1, 1));
        EXPECT_EQ(Position(1), Vector2(5, 1));
        EXPECT_EQ(FlagsOf(1), (Flags{true, true, false, false}));
        const long long lifting = firstLiftsFirst ? 1 : 2;
        InputSystem::InjectTouch(lifting, TouchPhase::Ended, {0, 0});
        Frame();
        const int endedIndex = firstLiftsFirst ? 0 : 1;
        // On the frame of the lift the ended touch still holds its index, so the pointer that
        // reports the release depends on which finger lifted. The shift to index 0 comes one frame
        // later.
        EXPECT_EQ(FlagsOf(endedIndex), (Flags{false, false, true, true}));
        EXPECT_EQ(FlagsOf(1 - endedIndex), (Flags{false, true, true, false}));
        Frame();
        // The remaining touch is index 0 now.
        const Vector2 remaining = firstLiftsFirst ? Vector2(5, 1) : Vector2(1, 1);
        EXPECT_EQ(Position(0), remaining);
        // If the first finger lifted, pointer 0 had just been released, so taking over the second
        // finger counts as a new click and its position jumps from (1, 1) to (5, 1). Otherwise
        // pointer 0 never lost its finger and simply goes on holding.
        EXPECT_EQ(FlagsOf(0),
                  firstLiftsFirst ? (Flags{true, true, false, false}) : (Flags{false, true, true, false}));
        // When the first finger lifted, pointer 1 loses its touch without an ended phase: pressed
        // drops and holding lingers for one refresh, but released is never set. When the second
        // lifted, pointer 1 had its release a frame ago and is clear by now.
        EXPECT_EQ(FlagsOf(1), (Flags{false, false, firstLiftsFirst, false}));
        InputSystem::InjectTouch(firstLiftsFirst ? 2 : 1, TouchPhase::Ended, {0, 0});
        Frame();
        Frame();
        EXPECT_EQ(FlagsOf(0), (Flags{false, false, false, false}));
    }
}

// The effect of a touch outlives the touch and reaches beyond the controller that saw it: one
// created afterwards ignores the mouse too.
TEST_F(InputControllerTest, AfterTheFirstTouchTheMouseNoLongerDrivesAnyController) {
    InputSystem::InjectTouch(1, TouchPhase::Began, {100, 100});
    Frame();
    InputSystem::InjectTouch(1, TouchPhase::Ended, {100, 100});
    Frame();
    // Lets the flags of the finished tap run out, so that flags seen later could only come from
    // the mouse.
    Frame();
    Dezera2RInputController other;
    InputSystem::InjectMousePosition({300, 300});
    InputSystem::InjectMouseButton(0, true);
    Frame();
    other.Refresh();
    EXPECT_EQ(FlagsOf(), (Flags{false, false, false, false}));
    EXPECT_FALSE(other.GetInputPressed(0));
    // Even the position stays at its initial value; the mouse isn't followed while its button is
    // ignored.
    EXPECT_EQ(other.GetInputPosition(0)->ToVector2(), Vector2(0, 0));
}

// Two fingers are down, yet touchDetected stays false and pointer 1 gets nothing, while pointer 0
// is still pressed.
TEST_F(InputControllerTest, WithoutMultiTouchOnlyPointerZeroIsServed) {
    input.multiTouch = false;
    InputSystem::InjectTouch(1, TouchPhase::Began, {100, 100});
    InputSystem::InjectTouch(2, TouchPhase::Began, {200, 100});
    Frame();
    Frame();
    EXPECT_FALSE(Dezera2RInputController::touchDetected);
    EXPECT_TRUE(input.GetInputPressed(0));
    EXPECT_FALSE(input.GetInputPressed(1));
}

// Getters and setters alike log one error per call, which makes four. The getters still return
// something usable: false, and a position object at (0, 0) that can be dereferenced.
TEST_F(InputControllerTest, PointerIdOutOfRangeIsAnErrorAndChangesNothing) {
    input.SetSlicingState(false, 10);
    input.PressMouse(0.1f, -1);
    EXPECT_FALSE(input.GetInputPressed(10));
    EXPECT_EQ(input.GetInputPosition(-1)->ToVector2(), Vector2(0, 0));
    EXPECT_EQ(log().Count("out of range"), 4);
    // The setters must not fall back to some other pointer, so each one is checked for its default
    // slicing state and an empty recording.
    for (const auto& p : input.pointers) {
        EXPECT_TRUE(p.slicingEnabled);
        EXPECT_TRUE(p.recordedEvents.empty());
    }
}

// Scripts are recorded first and run only after Play, with raw input switched off for the pointer
// so that the device doesn't drive it. Every refresh then moves the script on.
class ScriptTest : public InputControllerTest {
protected:
    // A swipe of four events of `t` seconds each on pointer `id`.
    void Swipe(Vector2 from, Vector2 to, float t, int id = 0) {
        // Drops what was recorded before, so a repeated swipe replaces the old script instead of
        // adding to it.
        input.ClearActions(id);
        input.SetMouse(from, t, id);
        input.PressMouse(t, id);
        input.MoveMouse(to, t, id);
        input.ReleaseMouse(t, id);
    }
    int completed = 0;
};

// At 0.06 s a frame, an event of 0.1 s takes three frames: one to start, one at 0.06 s and one at
// 0.12 s that ends it. The next event starts on the following frame, so the four events fill
// twelve frames.
TEST_F(ScriptTest, SwipePlaysEventByEventInRealTime) {
    input.SetRawInput(false);
    input.AddCompletedEvents([this] { ++completed; });
    Swipe({0, 0}, {4, 0}, 0.1f);
    input.Play();
    EXPECT_TRUE(input.Playing());

    // Each event of 0.1 s: started, still running at 0.06 s, over at 0.12 s.
    const float dt = 0.06f;
    Frame(dt);  // SetPosition starts
    EXPECT_EQ(Position(), Vector2(0, 0));
    Frame(dt);
    Frame(dt);
    Frame(dt);  // Press starts
    EXPECT_EQ(FlagsOf(), (Flags{true, true, false, false}));
    Frame(dt);
    EXPECT_EQ(FlagsOf(), (Flags{false, true, true, false}));
    Frame(dt);
    Frame(dt);  // Move starts
    EXPECT_EQ(Position(), Vector2(0, 0));
    // Keeps the position object itself, to show that a move changes it in place. Whoever holds it
    // sees the pointer move and must copy the value to remember a point.
    const auto moving = input.GetInputPosition();
    // 0.06 of 0.1 s has passed, so x goes from 0 to 0.6 * 4 = 2.4.
    Frame(dt);  // 0.6 of the time: 0.6 of the distance left
    EXPECT_FLOAT_EQ(moving->ToVector2().x, 2.4f);
    Frame(dt);  // time over: on the target, in the same object
    EXPECT_FLOAT_EQ(moving->ToVector2().x, 4.0f);
    EXPECT_EQ(input.GetInputPosition(), moving);
    Frame(dt);  // Release starts
    EXPECT_EQ(FlagsOf(), (Flags{false, false, true, true}));
    Frame(dt);
    EXPECT_EQ(FlagsOf(), (Flags{false, false, false, false}));
    // The flags of the release are already clear, but completion waits for the last event's full
    // time.
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(input.Playing());
    Frame(dt);  // the last event's time is over
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(input.Playing());
    Frame(dt);
    EXPECT_EQ(completed, 1);
}

// Playing is true only until the next refresh finds nothing to play; listeners aren't told, so
// they can't rely on being called after every Play.
TEST_F(ScriptTest, EmptyScriptStopsWithoutCompletion) {
    input.SetRawInput(false);
    input.AddCompletedEvents([this] { ++completed; });
    input.Play();
    Frame();
    EXPECT_FALSE(input.Playing());
    EXPECT_EQ(completed, 0);
}

// The listener calls Play from inside the completion call. Playing must not be cleared after the
// listeners have run, or the loop below would end after 8 frames with the second swipe unplayed.
TEST_F(ScriptTest, ListenerThatPlaysAgainKeepsThePointerPlaying) {
    input.SetRawInput(false, 3);
    input.AddCompletedEvents(
        [this] {
            ++completed;
            // Replays once only; without the check each completion would start another run.
            if (completed == 1) {
                Swipe({1, 1}, {2, 2}, 0.0f, 3);
                input.Play(3);
            }
        },
        3);
    Swipe({0, 0}, {1, 0}, 0.0f, 3);
    input.Play(3);
    int frames = 0;
    // The cap turns a script that never ends into a failed check instead of a hang.
    while (input.Playing(3) && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(completed, 2);
    // Each event lasts two refreshes (start, then end); the replay follows at once.
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(input.GetInputPosition(3)->ToVector2(), Vector2(2, 2));
}

TEST_F(ScriptTest, PressWithoutReleaseStaysPressedAndStopResumeContinue) {
    input.SetRawInput(false);
    input.SetMouse({1, 1}, 0.0f);
    input.PressMouse(0.0f);
    input.MoveMouse({3, 1}, 0.1f);
    input.Play();
    Frame();
    Frame();
    Frame();  // pressed
    // Two frames went to the position event and the third started the press, so the script is
    // stopped with the button down and the move still to come.
    input.Stop();
    Frame();
    Frame();
    EXPECT_EQ(FlagsOf(), (Flags{false, true, true, false}));  // a stopped script keeps its flags
    input.Resume();
    // Ten frames of 0.02 s are enough to end the press and run the 0.1 s move.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(input.Playing());
    EXPECT_EQ(FlagsOf(), (Flags{false, true, true, false}));
    EXPECT_EQ(Position(), Vector2(3, 1));

    // Back on the device the mouse takes over.
    input.SetRawInput(true);
    InputSystem::InjectMousePosition({100, 100});
    Frame();
    // The script left the pointer pressed while the real button is up, so the first refresh on the
    // device reports an ordinary release.
    EXPECT_EQ(FlagsOf(), (Flags{false, false, true, true}));
}

// Clearing the recording doesn't cancel an event in progress. The new script has to wait for the
// rest of the old event's second, while the cleared move to (2, 0) is never played.
TEST_F(ScriptTest, ClearOrPlayWhileRunningFinishesTheRunningEventFirst) {
    input.SetRawInput(false);
    input.SetMouse({1, 0}, 1.0f);
    input.SetMouse({2, 0}, 0.0f);
    input.Play();
    Frame();
    EXPECT_EQ(Position(), Vector2(1, 0));
    input.ClearActions();
    input.SetMouse({5, 0}, 0.0f);
    input.Play();  // restarts from the new recording, the running event goes on
    EXPECT_EQ(Position(), Vector2(0, 0));
    Frame();
    EXPECT_EQ(Position(), Vector2(0, 0));
    // Time passes here without a refresh, and a single refresh afterwards ends the event: its
    // length is measured in engine time, not in refreshes.
    Frames(50);
    Frame();  // running event over
    Frame();  // the new first event
    EXPECT_EQ(Position(), Vector2(5, 0));
}

// One round is four events of two refreshes, so 24 frames give three rounds. Listeners are called
// at the end of every round, and Playing stays true between rounds.
TEST_F(ScriptTest, LoopingScriptRestartsOnItsOwnPointer) {
    input.SetRawInput(false, 2);
    input.SetLoop(true, 2);
    input.AddCompletedEvents([this] { ++completed; }, 2);
    Swipe({0, 0}, {1, 0}, 0.0f, 2);
    input.Play(2);
    for (int i = 0; i < 24; ++i) Frame();
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(input.Playing(2));
    EXPECT_FALSE(input.Playing(0));
}

}  // namespace
