#pragma once
// One logical button from a key or one controller button: went down, is
// held, went up. The owner calls Get once per frame and says whether a
// physics step has run since its previous call; between two steps each
// flag stays set once it was set, so a physics step sees a press that
// lasted one frame. Disabled, it reports all flags cleared; with control
// taken away (ReleaseControl), Get changes nothing until ActiveControl.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"
#include "framework/core/input/InputType.h"
#include "framework/core/input/XboxControllerButtons.h"

namespace Corvane {

class InputButton {
public:
    InputButton(engine::KeyCode key, XboxControllerButtons controllerButton);
    // Fixed in place: a running ReleaseControl refers to it.
    InputButton(const InputButton&) = delete;
    InputButton& operator=(const InputButton&) = delete;

    bool Down() const { return m_Down; }
    void Down(bool value) { m_Down = value; }
    bool Held() const { return m_Held; }
    void Held(bool value) { m_Held = value; }
    bool Up() const { return m_Up; }
    void Up(bool value) { m_Up = value; }
    bool Enabled() const { return m_Enabled; }

    // Reads the key or the controller button. In Controller mode a button
    // of None has no name: std::out_of_range, and nothing changes.
    void Get(bool fixedUpdateHappened, InputType inputType);
    void Enable() { m_Enabled = true; }
    void Disable() { m_Enabled = false; }
    void ActiveControl() { m_GettingInput = true; }
    // Takes control away. With resetValues a press turns into a release
    // (Up) that lasts one frame; run the routine on a routine host. It ends
    // at once when the button is gone.
    engine::Routine ReleaseControl(bool resetValues);

    // The engine input button of each controller button but None.
    static const std::map<XboxControllerButtons, std::string>& k_ButtonsToName();

    engine::KeyCode key;
    XboxControllerButtons controllerButton;

private:
    static engine::Routine ClearUpNextFrame(InputButton* button, std::weak_ptr<bool> alive);

    bool m_Down = false;
    bool m_Held = false;
    bool m_Up = false;
    bool m_Enabled = true;
    bool m_GettingInput = true;
    bool m_AfterFixedUpdateDown = false;
    bool m_AfterFixedUpdateHeld = false;
    bool m_AfterFixedUpdateUp = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Corvane
