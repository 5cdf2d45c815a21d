// The framework's input button: flags latched until a physics step sees
// them, on injected keys and controller buttons, and control taken away.

#include "framework/core/input/InputButton.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <memory>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/ControllerButton.h"
#include "engine/input/InputSystem.h"
#include "framework/core/base/CoroutineTool.h"

namespace Corvane {
namespace {

using engine::KeyCode;

// Holds the three flags as one value, so a test compares them together and a mismatch shows the
// whole state.
struct Flags {
    bool down, held, up;
    bool operator==(const Flags&) const = default;
};

Flags Read(const InputButton& b) {
    return {b.Down(), b.Held(), b.Up()};
}

// GoogleTest prints a failed comparison through this operator, which it finds because it shares
// the namespace of Flags.
std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "{down " << f.down << ", held " << f.held << ", up " << f.up << "}";
}

// Reads the button each frame, as an owner does, telling it whether a
// physics step ran; each step records what it saw.
class ButtonOwner : public engine::Component {
    ENGINE_COMPONENT(ButtonOwner)
public:
    void FixedUpdate() override {
        stepped = true;
        // Steps run before Update within a frame, so a step sees what the reading of an earlier
        // frame left behind.
        seenAtSteps.push_back(Read(button));
    }
    void Update() override {
        button.Get(stepped, InputType::MouseAndKeyboard);
        // Cleared after use. Left set, it would report a step in every later frame, and short
        // presses would be lost before a step saw them.
        stepped = false;
    }
    InputButton button{KeyCode::Space, XboxControllerButtons::None};
    bool stepped = false;
    std::vector<Flags> seenAtSteps;
};

class InputButtonTest : public test::FrameworkTest {
protected:
    // Passes a frame as well, since the button can't see the change before that.
    void Key(KeyCode key, bool down) {
        engine::InputSystem::InjectKey(key, down);
        Frames(1);
    }
};

TEST_F(InputButtonTest, APressBetweenTwoStepsStaysSetUntilTheNextStep) {
    InputButton button(KeyCode::Space, XboxControllerButtons::None);
    struct Row {
        const char* what;
        int key;  // 1 press, 0 release, -1 nothing, before the frame
        bool stepped;
        Flags flags;
    };
    // Without a step the flags only gather: the press sets down and held, the release adds up, and
    // all three stay through the quiet frame. A reading with a step drops what was gathered and
    // takes that frame alone, in which the key is already up and unchanged.
    const Row rows[] = {
        {"quiet step", -1, true, {false, false, false}},
        {"pressed", 1, false, {true, true, false}},
        {"held", -1, false, {true, true, false}},
        {"released", 0, false, {true, true, true}},
        {"quiet frame", -1, false, {true, true, true}},
        {"the step sees the state of its frame", -1, true, {false, false, false}},
        {"after the step", -1, false, {false, false, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.key >= 0) engine::InputSystem::InjectKey(KeyCode::Space, r.key == 1);
        Frames(1);
        button.Get(r.stepped, InputType::MouseAndKeyboard);
        EXPECT_EQ(Read(button), r.flags);
    }
}

TEST_F(InputButtonTest, APressInAFrameWithoutAStepIsSeenAtTheNextStepAndClearedAfter) {
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<ButtonOwner>();
    Frames(1, 0.02f);  // settle: one step, nothing pressed
    // Forgets the settling step, so that index 0 below is the first step after the press.
    owner->seenAtSteps.clear();

    // A press and its release in frames without a step (four frames to a
    // step): the next step sees all three flags, the one after sees none.
    engine::InputSystem::InjectKey(KeyCode::Space, true);
    Frames(1, 0.005f);
    engine::InputSystem::InjectKey(KeyCode::Space, false);
    Frames(2, 0.005f);
    ASSERT_TRUE(owner->seenAtSteps.empty());
    // The fourth frame of 0.005 s completes 0.02 s and brings the step. It runs before that
    // frame's reading, so it still finds the flags gathered over the three frames before. The
    // reading that follows clears them for the next step.
    Frames(1, 0.005f);
    ASSERT_EQ(owner->seenAtSteps.size(), 1u);
    EXPECT_EQ(owner->seenAtSteps[0], (Flags{true, true, true}));
    Frames(4, 0.005f);
    ASSERT_EQ(owner->seenAtSteps.size(), 2u);
    EXPECT_EQ(owner->seenAtSteps[1], (Flags{false, false, false}));
}

TEST_F(InputButtonTest, AControllerButtonIsReadByItsName) {
    struct Case {
        XboxControllerButtons button;
        engine::ControllerButton pressed;
    };
    // Some names differ between the two sides: View is the engine's Back and Menu is its Start.
    const Case cases[] = {
        {XboxControllerButtons::A, engine::ControllerButton::A},
        {XboxControllerButtons::Y, engine::ControllerButton::Y},
        {XboxControllerButtons::View, engine::ControllerButton::Back},
        {XboxControllerButtons::Menu, engine::ControllerButton::Start},
        {XboxControllerButtons::LeftBumper, engine::ControllerButton::LeftShoulder},
        {XboxControllerButtons::Rightstick, engine::ControllerButton::RightStick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        InputButton button(KeyCode::None, c.button);
        engine::InputSystem::InjectControllerButton(c.pressed, true);
        Frames(1);
        // Reading with a step each time shows the current frame alone, so the press gives down and
        // held, and the release gives up without the other two.
        button.Get(true, InputType::Controller);
        EXPECT_EQ(Read(button), (Flags{true, true, false}));
        engine::InputSystem::InjectControllerButton(c.pressed, false);
        Frames(1);
        button.Get(true, InputType::Controller);
        EXPECT_EQ(Read(button), (Flags{false, false, true}));
    }
    // Another button leaves it alone.
    InputButton a(KeyCode::None, XboxControllerButtons::A);
    engine::InputSystem::InjectControllerButton(engine::ControllerButton::B, true);
    Frames(1);
    a.Get(true, InputType::Controller);
    EXPECT_EQ(Read(a), (Flags{false, false, false}));
}

TEST_F(InputButtonTest, DisabledNoneAndReleasedButtons) {
    InputButton button(KeyCode::Space, XboxControllerButtons::None);
    // Pressed and read from the keyboard first, so that the failed controller reading below has
    // flags it could spoil.
    Key(KeyCode::Space, true);
    button.Get(true, InputType::MouseAndKeyboard);
    ASSERT_EQ(Read(button), (Flags{true, true, false}));

    EXPECT_THROW(button.Get(true, InputType::Controller), std::out_of_range);  // None has no name
    EXPECT_EQ(Read(button), (Flags{true, true, false}));

    button.Disable();
    button.Get(true, InputType::MouseAndKeyboard);
    EXPECT_EQ(Read(button), (Flags{false, false, false}));
    button.Enable();

    // Releasing a button is a coroutine, unlike releasing an axis, and has to be started to have
    // its effect. Until control returns, readings leave the flags alone.
    CoroutineTool::I()->StartCoroutine(button.ReleaseControl(false));
    Key(KeyCode::Space, false);
    button.Get(true, InputType::MouseAndKeyboard);
    EXPECT_EQ(Read(button), (Flags{false, false, false}));  // the release went unseen
    button.ActiveControl();
    // The earlier release isn't made up for when control returns; the reading reports this press
    // without an up.
    Key(KeyCode::Space, true);
    button.Get(true, InputType::MouseAndKeyboard);
    EXPECT_EQ(Read(button), (Flags{true, true, false}));
}

TEST_F(InputButtonTest, ReleasingControlOfAButtonDownThisFrameReportsUpForOneFrame) {
    InputButton button(KeyCode::Space, XboxControllerButtons::None);
    Key(KeyCode::Space, true);
    // Read without a step, so the press is also among the gathered flags that the release has to
    // clear.
    button.Get(false, InputType::MouseAndKeyboard);
    // The first part runs at once, which is why the flags have changed before any frame passes.
    // Down and held are replaced by up, and the part after the wait clears that as well.
    CoroutineTool::I()->StartCoroutine(button.ReleaseControl(true));
    EXPECT_EQ(Read(button), (Flags{false, false, true}));
    Frames(1);
    EXPECT_EQ(Read(button), (Flags{false, false, false}));
    // The gathered flags went too: a later reading starts afresh.
    button.ActiveControl();
    Frames(1);
    button.Get(false, InputType::MouseAndKeyboard);
    // The key has been held since the start, so held is right. Down would appear here if the
    // earlier press were still gathered.
    EXPECT_EQ(Read(button), (Flags{false, true, false}));
}

// The coroutine is still waiting for its next frame when the button goes. On resuming it must
// notice that and end without touching the button.
TEST_F(InputButtonTest, AReleaseThatOutlivesItsButtonEndsQuietly) {
    auto button = std::make_unique<InputButton>(KeyCode::Space, XboxControllerButtons::None);
    Key(KeyCode::Space, true);
    button->Get(true, InputType::MouseAndKeyboard);
    CoroutineTool::I()->StartCoroutine(button->ReleaseControl(true));
    button.reset();
    // Enough frames for the waiting coroutine to resume and finish before the log is checked.
    Frames(2);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Corvane
