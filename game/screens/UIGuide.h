#pragma once
// The first level's tutorial overlay: a dimmed screen with a hand that
// shows the swipe across the shape and a line telling the player to tap
// the scissors and swipe.
// The button on its child kButtonName hides the overlay's own object (not
// through the screen manager), so a later show brings back the same object.

#include "framework/core/ui/BaseBasicsUI.h"
#include "game/flow/LevelManager.h"

namespace game {

class UIGuide : public Corvane::BaseBasicsUI {
    ENGINE_COMPONENT(UIGuide)
public:
    static constexpr const char* kName = LevelManager::kGuideUIName;
    // The dismiss button's object, anywhere below the overlay.
    static constexpr const char* kButtonName = "BtnGotIt";

    void Awake() override;
};

}  // namespace game
