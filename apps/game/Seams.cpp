/*
 * Keeps a table that pairs the name of each hook with a small function telling whether that hook
 * is filled. UnsetSeams walks the table and collects the names whose function answers false, and
 * CheckSeams turns that list into one log line. No answer is stored: each call looks at the hooks
 * as they are at that moment, so the result depends on when it is asked. Rows for scene objects
 * need the scene's owner to exist, so a check made before then lists them as unset.
 */
#include "apps/game/Seams.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "game/debug/ADController.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInit.h"
#include "game/flow/MouseSlice.h"
#include "game/screens/UIResurgence.h"
#include "game/sdk/GameSdkFacade.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/web/ExtendsUserData.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/ConfigManager.h"
#include "reward/core/services/RvSDK.h"

namespace game_app {
namespace {

using game::ADController;
using game::GameController;
using game::GameInit;
using game::GameSdkFacade;
using game::MouseSlice;
using game::UIResurgence;
using Torvik::Bramble::Platform::BridgeHooks;
using Torvik::Bramble::Platform::ExtendsUserData;
using Torvik::Bramble::Platform::SDKGaming;
using Torvik::Bramble::Platform::SdkWebUtil;
using Torvik::Bramble::RvSDK::ConfigManager;
using Torvik::Bramble::RvSDK::RvSDK;

// A process-wide seam, named as it is written.
#define SEAM(seam)                                    \
    Seam {                                            \
#seam, [] { return static_cast<bool>(seam); } \
    }
// A seam of the game scene's single `Owner` (found by Owner::I()).
#define SCENE_SEAM(Owner, seam)              \
    Seam {                                   \
#Owner "::" #seam, [] {                    \
            const Owner* owner = Owner::I();       \
            return owner && static_cast<bool>(owner->seam); \
        } \
    }

// SEAM makes both the name and the test from one argument, so the two cannot drift apart:
// SEAM(SDKGaming::timerTick) is listed as "SDKGaming::timerTick". SCENE_SEAM(GameInit, initSdk) is
// listed as "GameInit::initSdk" and first asks GameInit::I() for the owner; a null owner counts as
// unset instead of being dereferenced. The lambdas must stay without captures, since only then do
// they convert to the plain function pointer in Seam. Row order is also the order of the names in
// the log.
const Seam kSeams[] = {
    // The native side the bridge calls.
    {"DesktopDevice", [] { return Torvik::Bramble::Platform::DesktopDevice::Get() != nullptr; }},
    // The SDK host and the request client, filled with the reward layer's services.
    SEAM(SDKGaming::hostCreated),
    SEAM(SDKGaming::timerTick),
    SEAM(SDKGaming::onlineMinutesReport),
    SEAM(SDKGaming::showLogView),
    SEAM(SDKGaming::okSpinBannerReady),
    SEAM(SdkWebUtil::serverHost),
    SEAM(SdkWebUtil::loginAdHeader),
    SEAM(SdkWebUtil::currencyIcons),
    SEAM(BridgeHooks::loginConfigJson),
    SEAM(BridgeHooks::coinServerHost),
    SEAM(BridgeHooks::openRateView),
    SEAM(BridgeHooks::openUrl),
    SEAM(BridgeHooks::inviteShare),
    SEAM(BridgeHooks::inviteShareTexts),
    // The reward views.
    SEAM(RvSDK::signInAutoShow),
    SEAM(RvSDK::offlineBoxAutoShow),
    SEAM(ConfigManager::activateBanner),
    // The extensions' user data.
    SEAM(ExtendsUserData::hooks.newcomerWelfareGuide),
    SEAM(ExtendsUserData::hooks.entranceAddData),
    SEAM(ExtendsUserData::hooks.partnerGames),
    SEAM(ExtendsUserData::hooks.requestBonusPool),
    // The game's door into the reward features.
    SEAM(GameSdkFacade::hooks.slotShow),
    SEAM(GameSdkFacade::hooks.turntableShow),
    SEAM(GameSdkFacade::hooks.newcomerWelfareShow),
    SEAM(GameSdkFacade::hooks.inviteTaskShow),
    SEAM(GameSdkFacade::hooks.noviceTaskShow),
    SEAM(GameSdkFacade::hooks.pointsMallShow),
    SEAM(GameSdkFacade::hooks.bonusPoolShow),
    SEAM(GameSdkFacade::hooks.dailyTaskShowGuideView),
    SEAM(GameSdkFacade::hooks.extendsReport),
    SEAM(GameSdkFacade::hooks.extendsSceneEntrance),
    SEAM(ADController::hooks.luckyDrawPhoneShow),
    SEAM(ADController::hooks.withdrawPageShow),
    SEAM(ADController::hooks.extendsEntrancesFlush),
    SEAM(ADController::hooks.welfareEntrancesFlush),
    // The game.
    SCENE_SEAM(GameInit, initSdk),
    SCENE_SEAM(GameController, setKnifeOperation),
    SCENE_SEAM(GameController, showUIGame),
    SCENE_SEAM(GameController, knifeSlicerLayer),
    SCENE_SEAM(GameController, setCutNumText),
    SCENE_SEAM(GameController, playStarSound),
    SCENE_SEAM(GameController, showResurgence),
    SCENE_SEAM(GameController, isResurgenceOpen),
    SCENE_SEAM(GameController, showResult),
    SCENE_SEAM(GameController, showADPanel),
    SCENE_SEAM(GameController, auditMode),
    SEAM(UIResurgence::addCutNum),
};

#undef SCENE_SEAM
#undef SEAM

}  // namespace

// The span views the static table without copying it, so it stays valid for the rest of the run;
// calling a row's isSet tests the hook afresh.
std::span<const Seam> Seams() {
    return kSeams;
}

std::vector<std::string> UnsetSeams() {
    // The names are copied into strings of the result's own. An empty result means that every row
    // answered true.
    std::vector<std::string> unset;
    for (const Seam& seam : kSeams)
        if (!seam.isSet()) unset.emplace_back(seam.name);
    return unset;
}

void CheckSeams() {
    const std::vector<std::string> unset = UnsetSeams();
    // Either way the outcome is only logged: nothing is returned to the caller and the run goes
    // on.
    if (unset.empty()) {
        engine::Log::Info("game: every seam is set");
        return;
    }
    // fmt::join only refers to the vector, which therefore has to live until the line is
    // formatted.
    engine::Log::Errorf("game: unset seams: {}", fmt::join(unset, ", "));
}

}  // namespace game_app
