/*
 * Polls the player's coin balance every frame and starts one count-up per change, with shownCoin
 * as the record of the last balance handled. The level and guide methods keep no state of their
 * own: they read the level from PlayerData or check a scene handle, then pass the call to the
 * facade or to GameUtil. Instance() answers null until Start has run.
 */
#include "game/sdk/SDKManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/flow/GameUtil.h"
#include "game/flow/PlayerData.h"
#include "game/sdk/GameSdkFacade.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SDKManager);

void SDKManager::Fields(engine::FieldVisitor& v) {
    v.Field("shownCoin", shownCoin);
    v.Field("mDiamond", mDiamond);
    v.Field("mBonus", mBonus);
    v.Field("mNewcomer", mNewcomer);
    v.Field("mBonusIcon", mBonusIcon);
    v.Field("invitationAdEntrance", invitationAdEntrance);
    v.Field("luckyDrawEntrance", luckyDrawEntrance);
    v.Field("integralWallEntrance", integralWallEntrance);
}

void SDKManager::Start() {
    instance_ = engine::Handle<SDKManager>(this);
}

void SDKManager::Update() {
    const float balance = PlayerData::I().Diamond();
    if (shownCoin == balance) return;
    engine::Text* text = mDiamond ? mDiamond->GetComponent<engine::Text>() : nullptr;
    if (!text) {
        engine::Log::Warning("SDKManager: the coin display has no text");
    } else {
        // The tween's setter captures a handle and tests it at each step, so a text that goes away
        // during the count is skipped.
        engine::Handle<engine::Text> target(text);
        engine::Tween::To(
            TweenValueClosure{shownCoin},
            [target](float value) {
                if (target) target->text = GameSdkFacade::GetCurrencyString(value);
            },
            balance, kCountUpTime)
            ->SetTarget(text);
    }
    // Set at once rather than when the tween ends: after a change from 100 to 150 the next frame
    // finds 150 and returns, instead of starting another tween. It is also set without a text, so
    // the warning comes once per change, not every frame.
    shownCoin = balance;
}

void SDKManager::OnInitGame(engine::Transform* ts) {
    if (!ts) return;
    if (engine::Transform* child = ts->Find(kHiddenChildName)) child->gameObject()->SetActive(false);
}

void SDKManager::OnStartGame() {
    GameSdkFacade::Instance().TrackGameIn(PlayerData::I().LevelNum());
}

void SDKManager::OnWin() {
    GameSdkFacade& facade = GameSdkFacade::Instance();
    facade.TrackGamePass(PlayerData::I().LevelNum());
    facade.GamePass();
}

void SDKManager::OnHit(bool) {}

namespace {

void ShowGuide(engine::GameObject* target, const char* name) {
    GameUtil* util = GameUtil::Instance();
    if (!util) {
        engine::Log::Warningf("SDKManager: no game utility service to show the guide {}", name);
        return;
    }
    util->ShowGuideMask(target, name, 0);
}

}  // namespace

void SDKManager::GuideBonus() {
    if (mBonus) ShowGuide(mBonus.get(), kBonusGuideName);
}

void SDKManager::GuideNewcomer() {
    // An entrance that is hidden, itself or through a parent, gets no guide.
    if (mNewcomer && mNewcomer->activeInHierarchy()) ShowGuide(mNewcomer.get(), kNewcomerGuideName);
}

}  // namespace game
