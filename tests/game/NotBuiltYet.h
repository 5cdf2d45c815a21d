#pragma once
// The seams whose feature is not built yet, each with what fills it: the
// start-up's check may name these as unset, and the log may say that their
// hooks are not available. Nothing else may be missing.

#include <set>
#include <string>

namespace game_test {

inline const std::set<std::string>& NotBuiltYet() {
    static const std::set<std::string> names = {
        "BridgeHooks::inviteShareTexts",                // the extensions' share configuration
        "ConfigManager::activateBanner",                // the home screen's banner widget
        "ExtendsUserData::hooks.newcomerWelfareGuide",  // newcomer welfare
        "ExtendsUserData::hooks.entranceAddData",       // newcomer welfare entrance
        "ExtendsUserData::hooks.partnerGames",          // offer wall
        "ExtendsUserData::hooks.requestBonusPool",      // bonus pool
        "GameSdkFacade::hooks.slotShow",                // slot
        "GameSdkFacade::hooks.turntableShow",           // turntable
        "GameSdkFacade::hooks.newcomerWelfareShow",     // newcomer welfare
        "GameSdkFacade::hooks.inviteTaskShow",          // invite task
        "GameSdkFacade::hooks.noviceTaskShow",          // novice task
        "GameSdkFacade::hooks.pointsMallShow",          // points mall
        "GameSdkFacade::hooks.bonusPoolShow",           // bonus pool
        "GameSdkFacade::hooks.dailyTaskShowGuideView",  // daily task guide
        "GameSdkFacade::hooks.extendsReport",           // extends report
        "GameSdkFacade::hooks.extendsSceneEntrance",    // extends scene entrance
        "ADController::hooks.luckyDrawPhoneShow",       // lucky draw
        "ADController::hooks.withdrawPageShow",         // withdraw page
        "ADController::hooks.extendsEntrancesFlush",    // extension entrances
        "ADController::hooks.welfareEntrancesFlush",    // bonus pool and newcomer entrances
    };
    return names;
}

}  // namespace game_test
