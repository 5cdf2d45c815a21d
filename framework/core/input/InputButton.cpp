/*
 * Samples a key or controller button into down, held and up flags, and carries them across frames
 * until a physics step has had a chance to see them. Get merges each new sample with the flags
 * latched since the last step. ReleaseControl changes the flags at once and hands back a routine
 * that ends the resulting release a frame later.
 */
#include "framework/core/input/InputButton.h"

#include <stdexcept>
#include <string>

#include "engine/input/Input.h"

namespace Corvane {

InputButton::InputButton(engine::KeyCode key, XboxControllerButtons controllerButton)
    : key(key), controllerButton(controllerButton) {}

const std::map<XboxControllerButtons, std::string>& InputButton::k_ButtonsToName() {
    static const std::map<XboxControllerButtons, std::string> names = {
        {XboxControllerButtons::A, "A"},
        {XboxControllerButtons::B, "B"},
        {XboxControllerButtons::X, "X"},
        {XboxControllerButtons::Y, "Y"},
        {XboxControllerButtons::Leftstick, "Leftstick"},
        {XboxControllerButtons::Rightstick, "Rightstick"},
        {XboxControllerButtons::View, "View"},
        {XboxControllerButtons::Menu, "Menu"},
        {XboxControllerButtons::LeftBumper, "Left Bumper"},
        {XboxControllerButtons::RightBumper, "Right Bumper"},
    };
    return names;
}

void InputButton::Get(bool fixedUpdateHappened, InputType inputType) {
    // Comes before the control check, so disabling clears the flags even while control is
    // released.
    if (!m_Enabled) {
        m_Down = m_Held = m_Up = false;
        return;
    }
    if (!m_GettingInput) return;
    bool down = false;
    bool held = false;
    bool up = false;
    if (inputType == InputType::MouseAndKeyboard) {
        down = engine::Input::GetKeyDown(key);
        held = engine::Input::GetKey(key);
        up = engine::Input::GetKeyUp(key);
    } else if (inputType == InputType::Controller) {
        auto name = k_ButtonsToName().find(controllerButton);
        if (name == k_ButtonsToName().end()) {
            // Thrown before the flags or latches are written.
            throw std::out_of_range("InputButton: controller button " +
                                    std::to_string(static_cast<int>(controllerButton)) +
                                    " has no input button");
        }
        down = engine::Input::GetButtonDown(name->second);
        held = engine::Input::GetButton(name->second);
        up = engine::Input::GetButtonUp(name->second);
    } else {
        return;
    }
    // A step has run, so the latches restart from the fresh sample. Example: a press seen in a
    // frame without a step keeps Down true in the next such frame, though the key reports false;
    // the first frame after a step clears it.
    if (fixedUpdateHappened) {
        m_Down = m_AfterFixedUpdateDown = down;
        m_Held = m_AfterFixedUpdateHeld = held;
        m_Up = m_AfterFixedUpdateUp = up;
        return;
    }
    m_Down = down || m_AfterFixedUpdateDown;
    m_Held = held || m_AfterFixedUpdateHeld;
    m_Up = up || m_AfterFixedUpdateUp;
    // Latches the merged flags for later frames, including values put in through the setters.
    m_AfterFixedUpdateDown = m_AfterFixedUpdateDown || m_Down;
    m_AfterFixedUpdateHeld = m_AfterFixedUpdateHeld || m_Held;
    m_AfterFixedUpdateUp = m_AfterFixedUpdateUp || m_Up;
}

// Not itself a coroutine: the flags change during the call, before the returned routine is run.
engine::Routine InputButton::ReleaseControl(bool resetValues) {
    m_GettingInput = false;
    if (resetValues) {
        // Must read m_Down before the next line clears it.
        if (m_Down) m_Up = true;
        m_Down = m_Held = false;
        // Left set, the latches would bring the press back at the next Get without a step.
        m_AfterFixedUpdateDown = m_AfterFixedUpdateHeld = m_AfterFixedUpdateUp = false;
    }
    return ClearUpNextFrame(resetValues ? this : nullptr, alive_);
}

// Static, with the weak pointer held in the routine's own frame, so it can outlive the button. The
// check after the wait must precede any access through the raw pointer. A null button, passed when
// nothing was reset, ends it immediately.
engine::Routine InputButton::ClearUpNextFrame(InputButton* button, std::weak_ptr<bool> alive) {
    if (!button) co_return;
    co_await engine::NextFrame{};
    if (alive.lock()) button->m_Up = false;
}

}  // namespace Corvane
