#pragma once
// The promotion panel the level controller opens after some results: close
// hides the panel's own object (not through the screen manager, so a later
// show brings back the same object) and go opens the promoted page in the
// system browser. The buttons are wired when the panel first becomes
// active; it does nothing per frame.

#include "engine/core/Handle.h"
#include "framework/core/ui/BaseBasicsUI.h"

namespace engine {
class Button;
}

namespace game {

class UIADPanel : public Corvane::BaseBasicsUI {
    ENGINE_COMPONENT(UIADPanel)
public:
    static constexpr const char* kName = "UIADPanel";
    static constexpr const char* kPromotionUrl = "https://www.example.com/slicegame/more-games";

    // The level controller's showADPanel.
    static bool Show();
    // The go button's handler, shared by every panel: opens kPromotionUrl.
    static void OnGo();

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> goBtn;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace game
