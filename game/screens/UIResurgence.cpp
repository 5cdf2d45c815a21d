/*
 * Offers more cuts in exchange for a reward video, with a countdown ring beside the offer. Each
 * refresh opens a numbered offer; a successful video adds the cuts once and returns to the level,
 * while skipping runs an interstitial and restarts the level whatever the ad answers. The offer
 * number, offerOpen_ and skipHandled keep late or repeated ad callbacks from acting twice. The
 * countdown only drives the display: running out neither closes the offer nor disables the
 * buttons.
 */
#include "game/screens/UIResurgence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/core/resources/AudioMa.h"
#include "game/flow/GameController.h"
#include "game/flow/GameUtil.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/PlayerData.h"
#include "game/screens/ScreenSwitch.h"
#include "game/screens/UIGame.h"
#include "game/sdk/GameSdkFacade.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIResurgence);

namespace {

// The variable exists for its initialiser, which registers the hook during static initialisation.
const bool registered = engine::Runtime::AddResetHook(&UIResurgence::ResetSeams);

using Torvik::Bramble::Platform::AdType;

// Repeated subtraction of steps can overshoot zero slightly; the clamp keeps the ring within 0 to
// 1.
void SetFill(engine::Image* ring, float amount) {
    if (ring) ring->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace

bool UIResurgence::Show() {
    return ScreenSwitch::Show(kUIName);
}

bool UIResurgence::IsOpen() {
    return ScreenSwitch::IsOpen(kUIName);
}

// Puts back the default source of the cut count, undoing any replacement.
void UIResurgence::ResetSeams() {
    addCutNum = [] { return kDefaultAddCutNum; };
}

void UIResurgence::Fields(engine::FieldVisitor& v) {
    v.Field("image", image);
    v.Field("txt", txt);
    v.Field("mBtnResurgence", mBtnResurgence);
    v.Field("mBtnNext", mBtnNext);
}

void UIResurgence::Awake() {
    const engine::Handle<UIResurgence> self(this);
    if (mBtnResurgence)
        mBtnResurgence->onClick.AddListener([self] {
            if (self) self->OnResurgence();
        });
    else
        engine::Log::Errorf("UIResurgence {}: no revive button", name());
    if (mBtnNext)
        mBtnNext->onClick.AddListener([self] {
            if (self) self->OnNext();
        });
    else
        engine::Log::Errorf("UIResurgence {}: no skip button", name());
    if (!image || !txt) engine::Log::Errorf("UIResurgence {}: no countdown ring or number", name());
}

void UIResurgence::OnUIRefresh(std::any /*arg*/) {
    // Makes video answers to an earlier offer stale, even though offerOpen_ is set again below.
    ++offer_;
    offerOpen_ = true;
    SetFill(image.get(), 1.0f);
    remainTime = kCountdown;
    if (txt) txt->text = std::to_string(static_cast<int>(remainTime));
    isCounting = true;
    Corvane::AudioMa::PlayAudio(kSound);
}

void UIResurgence::Update() {
    if (!isCounting) return;
    stepTimer += engine::Time::deltaTime();
    // Time gathers until a whole step is due. However long a frame lasts, it takes at most one
    // step.
    if (stepTimer < kStep) return;
    engine::Image* ring = image.get();
    // The ring refills at each whole second.
    if (ring && ring->fillAmount <= 0.0f) SetFill(ring, 1.0f);
    stepTimer = 0.0f;
    remainTime -= kStep;
    // Rounding up shows 2.3 seconds left as 3, so 0 appears only when the time has run out.
    if (txt) txt->text = std::to_string(static_cast<int>(std::ceil(remainTime)));
    if (ring) SetFill(ring, ring->fillAmount - kStep);
    if (remainTime <= 0.0f) {
        isCounting = false;
        SetFill(ring, 0.0f);
    }
}

// The offer number is captured by value at the press, because the video may answer after another
// refresh. A failure leaves the offer open for another try and only turns the knife back on.
void UIResurgence::OnResurgence() {
    const engine::Handle<UIResurgence> self(this);
    const int offer = offer_;
    GameSdkFacade::Instance().AdPlay(
        kAdPlacement, AdType::reward,
        [self, offer] {
            if (self) self->Revive(offer);
        },
        [] {
            engine::Log::Info("UIResurgence: the revive video failed; the offer stays");
            EnableKnifeLater();
        });
}

void UIResurgence::Revive(int offer) {
    // If offer 2 is answered when offer_ is already 3, no cuts are added; the same holds for a
    // second answer to one offer or an answer after Restart.
    if (offer != offer_ || !offerOpen_) {
        engine::Log::Info("UIResurgence: this offer has already been used; no cuts are added");
        return;
    }
    offerOpen_ = false;
    if (GameController* controller = GameController::I()) controller->isResurgence = false;
    LevelInfo* info = LevelManager::I().levelInfo.get();
    // An emptied addCutNum falls back to the default instead of being called, which would throw.
    const int added = addCutNum ? addCutNum() : kDefaultAddCutNum;
    if (info)
        info->cutNum += added;
    else
        engine::Log::Error("UIResurgence: no current level to add cuts to");
    engine::Log::Infof("UIResurgence: revived with {} more cuts", added);
    // The delayed knife is timed by GameUtil, so it does not rely on this object, which is
    // inactive from here on.
    Hide();
    EnableKnifeLater();
    // Comes after the cuts are added, so the in-game screen reads the new count.
    if (UIGame* screen = UIGame::Find())
        screen->RefreshCut();
    else
        engine::Log::Warning("UIResurgence: no in-game screen to show the new cuts");
}

void UIResurgence::OnNext() {
    // Rearmed on each press; Restart sets it, so of the two callbacks sharing this action only the
    // first restarts the level.
    skipHandled = false;
    const SkipReviveAction restart{engine::Handle<UIResurgence>(this)};
    GameSdkFacade::Instance().AdPlay(kAdPlacement, AdType::Interstitial, restart, restart);
}

void UIResurgence::SkipReviveAction::operator()() const {
    if (UIResurgence* ui = screen.get()) ui->Restart();
}

void UIResurgence::Restart() {
    if (skipHandled) return;
    skipHandled = true;
    // Closes the offer so that a reward video answering later cannot add cuts to the restarted
    // level.
    offerOpen_ = false;
    if (MouseSlice* knife = MouseSlice::I()) knife->isOperation = true;
    Hide();
    LevelManager::I().StartLevel(PlayerData::I().LevelNum());
}

void UIResurgence::EnableKnifeLater() {
    GameUtil* util = GameUtil::Instance();
    if (!util) {
        engine::Log::Error("UIResurgence: no GameUtil to enable the knife later");
        return;
    }
    // The knife is looked up when the delay ends, not now, so the callback holds no pointer that
    // could go stale.
    util->Delay(kKnifeDelay, [] {
        if (MouseSlice* knife = MouseSlice::I()) knife->isOperation = true;
    });
}

void UIResurgence::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game
