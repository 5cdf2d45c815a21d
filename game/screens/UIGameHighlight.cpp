// The in-game screen's highlight: the mask's circle over a button on the guide level.

#include "game/screens/UIGame.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GuideMaskImage.h"
#include "game/flow/LevelManager.h"
#include "game/screens/UIGameSupport.h"

namespace game {

using namespace uigame;

// Off the guide level the mask is hidden and its circle left as it was. With a null btnRect the
// circle is taken from wherever heightGuide already stands.
void UIGame::UpdateGuidance(const engine::RectTransform* btnRect) {
    if (LevelManager::I().currentLevel != kGuideLevel) {
        SetShown(mYindao, false);
        return;
    }
    SetShown(mYindao, true);
    if (!heightGuide || !mYindao) return;
    if (btnRect) heightGuide->transform()->SetPosition(btnRect->transform()->position());
    // heightGuide is moved in world space but read back as an anchored position, so the layout is
    // updated between the two; the mask's centre depends on that order.
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    mYindao->centre = heightGuide->anchoredPosition();
    mYindao->radius = kGuideRadius;
    engine::Log::Infof("UIGame: highlight centre ({}, {})", mYindao->centre.x, mYindao->centre.y);
    engine::Log::Infof("UIGame: highlight radius {}", mYindao->radius);
}

}  // namespace game
