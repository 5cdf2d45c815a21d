/*
 * Fills the level controller's callback members with small functions that reach the knife, the
 * screens and the SDK facade, and passes the knife's cut results back to the controller. The
 * callbacks capture nothing: each finds its target when called, so one that is gone is skipped or
 * answered with a default. The controller and the knife themselves must exist when the link
 * functions run, since a missing one is passed over without a retry.
 */
#include "game/scene/GameLinks.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/resources/AudioMa.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInit.h"
#include "game/flow/MouseSlice.h"
#include "game/screens/ScreenSwitch.h"
#include "game/screens/UIADPanel.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIResult.h"
#include "game/screens/UIResurgence.h"
#include "game/sdk/GameSdkFacade.h"
#include "game/sdk/SDKManager.h"

namespace game {

namespace {

void LinkKnife(GameController& controller) {
    controller.setKnifeOperation = [](bool on) {
        if (MouseSlice* knife = MouseSlice::I()) knife->isOperation = on;
    };
    // Hands out the address of the knife's own member, so the pointer is good no longer than the
    // knife; null means there is no knife.
    controller.knifeSlicerLayer = []() -> const slicing::Slice2DLayer* {
        MouseSlice* knife = MouseSlice::I();
        return knife ? &knife->slicerLayer : nullptr;
    };
    controller.auditMode = [] { return GameSdkFacade::Instance().AuditMode(); };
}

void LinkInGameScreen(GameController& controller) {
    controller.showUIGame = [] {
        // A screen that could not be made has been logged by Show, and there is nothing to
        // refresh.
        if (!ScreenSwitch::Show(UIGame::kName)) return;
        if (UIGame* screen = UIGame::Find()) screen->Refresh();
    };
    controller.setCutNumText = [](int cutNum, bool red) {
        UIGame* screen = UIGame::Find();
        engine::Text* counter = screen ? screen->CutNum() : nullptr;
        if (!counter) return;
        counter->text = std::to_string(cutNum);
        counter->color = red ? engine::Color::Red() : engine::Color::White();
    };
    controller.playStarSound = [](int) { Corvane::AudioMa::PlayAudio(UIGame::kStarSound); };
}

void LinkEndScreens(GameController& controller) {
    controller.showResult = [] { UIResult::Show(); };
    controller.showADPanel = [] { UIADPanel::Show(); };
    controller.showResurgence = [] { UIResurgence::Show(); };
    controller.isResurgenceOpen = [] { return UIResurgence::IsOpen(); };
    // A static member of the screen class, not of the controller, so it outlives this controller
    // and is set again at the next link.
    UIResurgence::addCutNum = [] {
        GameInit* init = GameInit::I();
        return init ? init->addCutNum : UIResurgence::kDefaultAddCutNum;
    };
}

void LinkKnifeListeners(MouseSlice& knife) {
    knife.AddAction([](const SliceResults& results) {
        if (GameController* controller = GameController::I()) controller->OnCut(results);
    });
}

}  // namespace

void LinkKnifeAndController() {
    // The two directions are linked independently: a scene with one of the two parts still gets
    // that part's link.
    if (GameController* controller = GameController::I()) LinkKnife(*controller);
    if (MouseSlice* knife = MouseSlice::I()) LinkKnifeListeners(*knife);
}

void LinkGameScene() {
    LinkKnifeAndController();
    if (GameController* controller = GameController::I()) {
        LinkInGameScreen(*controller);
        LinkEndScreens(*controller);
    }
}

}  // namespace game
