/*
 * Reduces two keys or a controller axis to a digital direction plus a flag telling whether input
 * is arriving. Get samples the chosen device and writes both results together; the enable and
 * control switches decide whether it samples at all.
 */
#include "framework/core/input/InputAxis.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/input/Input.h"

namespace Corvane {

InputAxis::InputAxis(engine::KeyCode positive, engine::KeyCode negative, XboxControllerAxes controllerAxis)
    : positive(positive), negative(negative), controllerAxis(controllerAxis) {}

const std::map<XboxControllerAxes, std::string>& InputAxis::k_AxisToName() {
    // Built on the first call and shared by all axes; the names must match those the engine's
    // input knows.
    static const std::map<XboxControllerAxes, std::string> names = {
        {XboxControllerAxes::LeftstickHorizontal, "Leftstick Horizontal"},
        {XboxControllerAxes::LeftstickVertical, "Leftstick Vertical"},
        {XboxControllerAxes::DpadHorizontal, "Dpad Horizontal"},
        {XboxControllerAxes::DpadVertical, "Dpad Vertical"},
        {XboxControllerAxes::RightstickHorizontal, "Rightstick Horizontal"},
        {XboxControllerAxes::RightstickVertical, "Rightstick Vertical"},
        {XboxControllerAxes::LeftTrigger, "Left Trigger"},
        {XboxControllerAxes::RightTrigger, "Right Trigger"},
    };
    return names;
}

void InputAxis::Get(InputType inputType) {
    // Checked before the control flag, so a disabled axis reads 0 even while control is released.
    if (!m_Enabled) {
        m_Value = 0.0f;
        return;
    }
    if (!m_GettingInput) return;
    bool plus = false;
    bool minus = false;
    if (inputType == InputType::MouseAndKeyboard) {
        plus = engine::Input::GetKey(positive);
        minus = engine::Input::GetKey(negative);
    } else if (inputType == InputType::Controller) {
        auto name = k_AxisToName().find(controllerAxis);
        if (name == k_AxisToName().end()) {
            // Thrown before either result is written, so the previous ones survive.
            throw std::out_of_range("InputAxis: controller axis " +
                                    std::to_string(static_cast<int>(controllerAxis)) + " has no input axis");
        }
        // Any value other than zero counts.
        const float v = engine::Input::GetAxisRaw(name->second);
        const float epsilon = std::numeric_limits<float>::denorm_min();
        // There is no dead zone: a stick at 0.01 already gives a full 1.
        plus = v > epsilon;
        minus = v < -epsilon;
    }
    // Opposite keys cancel: both held gives 0, yet input still counts as received.
    m_Value = plus == minus ? 0.0f : plus ? 1.0f : -1.0f;
    m_ReceivingInput = plus || minus;
}

void InputAxis::ReleaseControl(bool resetValues) {
    m_GettingInput = false;
    // Without the reset, the last value stays frozen, for example at 1.
    if (resetValues) {
        m_Value = 0.0f;
        m_ReceivingInput = false;
    }
}

}  // namespace Corvane
