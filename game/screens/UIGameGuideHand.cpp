// The in-game screen's guide hand over the grinder's first open box.

#include "game/screens/UIGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Grinder.h"
#include "game/flow/PlayerData.h"
#include "game/flow/TrashBox.h"
#include "game/screens/UIGameSupport.h"

namespace game {

using namespace uigame;

// Hides the hand first, so it stays hidden when there is no grinder or no box qualifies.
void UIGame::ShowGuide() {
    SetShown(handAnima, false);
    Grinder* grinder = Grinder::Find();
    if (!grinder) {
        engine::Log::Warning("UIGame: no grinder for the guide hand");
        return;
    }
    if (handAnima) {
        for (const engine::Handle<TrashBox>& entry : grinder->boxList) {
            TrashBox* box = entry.get();
            // The first live box not playing its particle takes the hand; one without a handPos
            // shows the hand where it last stood.
            if (!box || box->isPlayParticle) continue;
            handAnima->gameObject()->SetActive(true);
            if (box->handPos) PlaceOverWorld(*handAnima, box->handPos->position(), kAboveOffset);
            break;
        }
    }
    // With no hand in view after the search, skin 1 goes back to 0. From then on OnGuide passes
    // neither of its tests, so later guide events leave the hand alone.
    if (PlayerData::I().SkinId() == 1 && !(handAnima && handAnima->gameObject()->activeInHierarchy()))
        PlayerData::I().SkinId(0);
}

void UIGame::OnGuide(std::shared_ptr<GuideEvent> /*e*/) {
    // Read before ShowGuide, which may itself reset the skin to 0.
    const bool firstLevelGuide = PlayerData::I().LevelNum() == 1 && PlayerData::I().SkinId() == 1;
    if (firstLevelGuide || (handAnima && handAnima->gameObject()->activeInHierarchy())) ShowGuide();
}

void UIGame::OnDelayGuide() {
    ShowGuide();
}

}  // namespace game
