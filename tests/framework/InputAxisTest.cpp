// The framework's input axis on injected keys and controller axes.

#include "framework/core/input/InputAxis.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <vector>

#include "FrameworkTest.h"
#include "engine/input/ControllerButton.h"
#include "engine/input/InputSystem.h"

namespace Corvane {
namespace {

using engine::KeyCode;

class InputAxisTest : public test::FrameworkTest {
protected:
    // Sets which of the keys are held from the next frame on.
    void Hold(std::vector<KeyCode> down, std::vector<KeyCode> up = {}) {
        for (KeyCode k : down) engine::InputSystem::InjectKey(k, true);
        for (KeyCode k : up) engine::InputSystem::InjectKey(k, false);
        // Injected keys become readable with the next frame, so one has to pass before the axis is
        // read.
        Frames(1);
    }
};

TEST_F(InputAxisTest, TheKeysGiveMinusOneZeroOrOne) {
    struct Case {
        const char* what;
        bool right, left;
        float value;
        bool receiving;
    };
    // Opposite keys cancel to 0 but still count as input, so a value of 0 alone doesn't mean that
    // nothing is held.
    const Case cases[] = {
        {"neither", false, false, 0.0f, false},
        {"positive", true, false, 1.0f, true},
        {"negative", false, true, -1.0f, true},
        {"both", true, true, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputAxis axis(KeyCode::RightArrow, KeyCode::LeftArrow, XboxControllerAxes::None);
        // Every key goes into one of the two lists, because a key held in the previous case stays
        // down until it is released.
        std::vector<KeyCode> down, up;
        (c.right ? down : up).push_back(KeyCode::RightArrow);
        (c.left ? down : up).push_back(KeyCode::LeftArrow);
        Hold(down, up);
        axis.Get(InputType::MouseAndKeyboard);
        EXPECT_EQ(axis.Value(), c.value);
        EXPECT_EQ(axis.ReceivingInput(), c.receiving);
    }
}

TEST_F(InputAxisTest, ControllerAxesCountAnyValueButZero) {
    struct Case {
        const char* what;
        XboxControllerAxes axis;
        int engineAxis;  // -1: the pad, through its buttons
        float raw;
        engine::ControllerButton pad;
        float value;
    };
    // A reading outside the dead zone becomes a full -1 or 1: 0.6 gives 1 and -0.5 gives -1, while
    // 0.1 on a stick is swallowed and gives 0. The pad has no axis number here and is pressed as a
    // button.
    const Case cases[] = {
        {"left stick right", XboxControllerAxes::LeftstickHorizontal, 0, 0.6f, {}, 1.0f},
        {"left stick down", XboxControllerAxes::LeftstickVertical, 1, -0.5f, {}, -1.0f},
        {"right stick inside its dead zone", XboxControllerAxes::RightstickHorizontal, 2, 0.1f, {}, 0.0f},
        {"right stick up", XboxControllerAxes::RightstickVertical, 3, 0.3f, {}, 1.0f},
        {"left trigger", XboxControllerAxes::LeftTrigger, 4, 0.9f, {}, 1.0f},
        {"right trigger", XboxControllerAxes::RightTrigger, 5, 0.2f, {}, 1.0f},
        {"pad left", XboxControllerAxes::DpadHorizontal, -1, 0, engine::ControllerButton::DpadLeft, -1.0f},
        {"pad up", XboxControllerAxes::DpadVertical, -1, 0, engine::ControllerButton::DpadUp, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No keys are bound, so any value has to come from the controller.
        InputAxis axis(KeyCode::None, KeyCode::None, c.axis);
        if (c.engineAxis >= 0)
            engine::InputSystem::InjectControllerAxis(c.engineAxis, c.raw);
        else
            engine::InputSystem::InjectControllerButton(c.pad, true);
        Frames(1);
        axis.Get(InputType::Controller);
        EXPECT_EQ(axis.Value(), c.value);
        // With a single source nothing can cancel out, so receiving and a value other than 0 go
        // together, unlike with two keys.
        EXPECT_EQ(axis.ReceivingInput(), c.value != 0.0f);
        // Released, the axis reads 0 again.
        if (c.engineAxis >= 0)
            engine::InputSystem::InjectControllerAxis(c.engineAxis, 0.0f);
        else
            engine::InputSystem::InjectControllerButton(c.pad, false);
        // The release also keeps this case's input from reaching the next one.
        Frames(1);
        axis.Get(InputType::Controller);
        EXPECT_EQ(axis.Value(), 0.0f);
    }
}

TEST_F(InputAxisTest, DisabledOrReleasedAxesStopReading) {
    InputAxis axis(KeyCode::D, KeyCode::A, XboxControllerAxes::None);
    Hold({KeyCode::D});
    axis.Get(InputType::MouseAndKeyboard);
    ASSERT_EQ(axis.Value(), 1.0f);

    axis.Disable();
    // D is still held, so the 0 comes from the axis being disabled and not from the key.
    axis.Get(InputType::MouseAndKeyboard);
    EXPECT_EQ(axis.Value(), 0.0f);
    EXPECT_TRUE(axis.ReceivingInput());  // kept from the last reading
    axis.Enable();

    // Without the reset flag the last value stays and further readings are ignored. A is pressed
    // meanwhile and shows as -1 only once control is back.
    axis.ReleaseControl(false);
    Hold({KeyCode::A}, {KeyCode::D});
    axis.Get(InputType::MouseAndKeyboard);
    EXPECT_EQ(axis.Value(), 0.0f);  // the disabled reading stays
    axis.ActiveControl();
    axis.Get(InputType::MouseAndKeyboard);
    EXPECT_EQ(axis.Value(), -1.0f);

    // With the reset flag both value and receiving are cleared at once. A is still held, so the 0
    // after the next reading shows that the axis no longer reads.
    axis.ReleaseControl(true);
    EXPECT_EQ(axis.Value(), 0.0f);
    EXPECT_FALSE(axis.ReceivingInput());
    axis.Get(InputType::MouseAndKeyboard);
    EXPECT_EQ(axis.Value(), 0.0f);
}

// The lookup of the axis name fails before anything is written, so the reading taken from the
// keyboard, 1 and receiving, survives the exception.
TEST_F(InputAxisTest, AControllerAxisOfNoneIsAnErrorAndChangesNothing) {
    InputAxis axis(KeyCode::D, KeyCode::A, XboxControllerAxes::None);
    Hold({KeyCode::D});
    axis.Get(InputType::MouseAndKeyboard);
    EXPECT_THROW(axis.Get(InputType::Controller), std::out_of_range);
    EXPECT_EQ(axis.Value(), 1.0f);
    EXPECT_TRUE(axis.ReceivingInput());
    // None is left out of the name table on purpose for the lookup to fail; the other eight axes
    // each have an entry.
    EXPECT_EQ(InputAxis::k_AxisToName().count(XboxControllerAxes::None), 0u);
    EXPECT_EQ(InputAxis::k_AxisToName().size(), 8u);
}

}  // namespace
}  // namespace Corvane
