#pragma once
// One logical axis from a pair of keys or one controller axis: -1, 0 or 1.
// The owner calls Get once per frame. Disabled, it reports 0; with control
// taken away (ReleaseControl), Get changes nothing until ActiveControl.

#include <map>
#include <string>

#include "engine/input/KeyCode.h"
#include "framework/core/input/InputType.h"
#include "framework/core/input/XboxControllerAxes.h"

namespace Corvane {

class InputAxis {
public:
    InputAxis(engine::KeyCode positive, engine::KeyCode negative, XboxControllerAxes controllerAxis);

    float Value() const { return m_Value; }
    void Value(float value) { m_Value = value; }
    bool ReceivingInput() const { return m_ReceivingInput; }
    void ReceivingInput(bool value) { m_ReceivingInput = value; }
    bool Enabled() const { return m_Enabled; }

    // Reads the keys or the controller axis. In Controller mode an axis
    // of None has no name: std::out_of_range, and nothing changes.
    void Get(InputType inputType);
    void Enable() { m_Enabled = true; }
    void Disable() { m_Enabled = false; }
    void ActiveControl() { m_GettingInput = true; }
    // Takes control away; with resetValues, Value 0 and ReceivingInput false.
    void ReleaseControl(bool resetValues);

    // The engine input axis of each controller axis but None.
    static const std::map<XboxControllerAxes, std::string>& k_AxisToName();

    engine::KeyCode positive;
    engine::KeyCode negative;
    XboxControllerAxes controllerAxis;

private:
    float m_Value = 0.0f;
    bool m_ReceivingInput = false;
    bool m_Enabled = true;
    bool m_GettingInput = true;
};

}  // namespace Corvane
