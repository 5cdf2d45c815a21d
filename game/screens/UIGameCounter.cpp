// The in-game screen's counters: cuts left, the recovered-area bar and its stars.

#include "game/screens/UIGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelInfo.h"
#include "game/screens/UIGameSupport.h"

namespace game {

using namespace uigame;

// Draws the numbers that the level info and the controller keep: cuts left, the recovered share of
// the area and the stars. Slicing refreshes the cut count after a cut, and SlicingCheck leaves the
// verdict to the controller.
void UIGame::RefreshCut() {
    if (LevelInfo* info = Info(); info && mScoreTxt) mScoreTxt->text = std::to_string(info->cutNum);
}

void UIGame::RefreshFillProgress() {
    GameController* controller = GameController::I();
    // Without a total area there is nothing to divide by, so bar and stars stay as they are.
    if (!controller || controller->allArea <= 0.0) return;
    // An area of 30 out of 120 fills the bar to 0.25.
    const float ratio = static_cast<float>(controller->accumulativeArea / controller->allArea);
    if (mPlanFill) mPlanFill->fillAmount = ratio;
    for (int i = 0; i < static_cast<int>(starAry.size()); ++i) {
        const bool lit = i < controller->getStarNum;
        SetShown(starAry[static_cast<std::size_t>(i)], lit);
        // With starsShown_ 1 and getStarNum 2, just index 1 is logged, as star 2.
        if (lit && i >= starsShown_) engine::Log::Infof("UIGame: star {} lit at {}", i + 1, ratio);
    }
    starsShown_ = controller->getStarNum;
}

void UIGame::Slicing() {
    RefreshCut();
    SetShown(mBtnScissor, true);
}

void UIGame::SlicingCheck() {
    if (GameController* controller = GameController::I()) controller->CheckResult();
}

}  // namespace game
