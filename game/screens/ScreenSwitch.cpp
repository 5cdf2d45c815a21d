/*
 * Wraps the UI manager so that callers get a bool instead of a UIError; other exceptions still
 * pass through.
 */
#include "game/screens/ScreenSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/ui/UIBasicsMa.h"

namespace game {

bool ScreenSwitch::Show(const std::string& uiName) {
    try {
        Corvane::UIBasicsMa::ShowUI(uiName);
        return true;
    } catch (const Corvane::UIError& e) {
        engine::Log::Errorf("ScreenSwitch: {} cannot be shown: {}", uiName, e.what());
        return false;
    }
}

// A screen that is held but hidden, itself or through a parent, counts as closed.
bool ScreenSwitch::IsOpen(const std::string& uiName) {
    Corvane::BaseBasicsUI* screen = Corvane::UIBasicsMa::GetUI(uiName);
    return screen && screen->gameObject()->activeInHierarchy();
}

}  // namespace game
