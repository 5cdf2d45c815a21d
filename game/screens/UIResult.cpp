/*
 * Shows how a level ended and leads on to the next level or a retry. A refresh resets the display,
 * reads the area ratio and stars from the level controller, pays a win and starts a fill tween
 * whose steps light the stars. The buttons do nothing until that tween finishes and sets isReady.
 * One accepted press then leaves the result, either directly or through an ad whose callbacks
 * carry the show number, so answers belonging to an older show are dropped.
 */
#include "game/screens/UIResult.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/tools/scene/TransformTool.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayerData.h"
#include "game/screens/ScreenSwitch.h"
#include "game/sdk/GameSdkFacade.h"
#include "game/sdk/SDKManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIResult);

namespace {

// Both overloads accept null, so the display code can run with parts of the screen unassigned.
void SetActive(engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

bool UIResult::Show() {
    return ScreenSwitch::Show(kUIName);
}

bool UIResult::IsOpen() {
    return ScreenSwitch::IsOpen(kUIName);
}

void UIResult::Fields(engine::FieldVisitor& v) {
    v.Field("mStar1", mStar1);
    v.Field("mStar2", mStar2);
    v.Field("mStar3", mStar3);
    v.Field("mScoreEmotion", mScoreEmotion);
    v.Field("laughEmotion", laughEmotion);
    v.Field("weepEmotion", weepEmotion);
    v.Field("mFillCenter", mFillCenter);
    v.Field("mFillText", mFillText);
    v.Field("mBtnPlay", mBtnPlay);
    v.Field("mBtnRepeat", mBtnRepeat);
}

// Missing parts are logged and skipped, so the screen still opens with whatever is present.
// starAry is filled here and has to be ready before a refresh.
void UIResult::Awake() {
    const engine::Handle<UIResult> self(this);
    if (mBtnPlay)
        mBtnPlay->onClick.AddListener([self] {
            if (self) self->OnNext();
        });
    else
        engine::Log::Errorf("UIResult {}: no next button", name());
    if (mBtnRepeat)
        mBtnRepeat->onClick.AddListener([self] {
            if (self) self->OnRepeat();
        });
    else
        engine::Log::Errorf("UIResult {}: no retry button", name());
    // The third image lights second, so an index into this array is the lighting order and not the
    // number in the field's name.
    starAry = {mStar1, mStar3, mStar2};
    if (std::any_of(starAry.begin(), starAry.end(), [](const auto& star) { return !star; }))
        engine::Log::Errorf("UIResult {}: a star image is missing", name());
    for (auto [decoration, childName] :
         {std::pair{&winDecoration_, kWinDecorationName}, std::pair{&lossDecoration_, kLossDecorationName}}) {
        engine::Transform* child = Corvane::TransformTool::RecursionSearch(transform(), childName);
        if (!child) engine::Log::Errorf("UIResult {}: no child \"{}\"", name(), childName);
        *decoration = engine::Handle<engine::GameObject>(child ? child->gameObject() : nullptr);
    }
    ResetDisplay();
}

// Stars must be off before an animation starts, because Step lights and sounds only those that are
// inactive.
void UIResult::ResetDisplay() {
    for (const auto& star : starAry) SetActive(star.get(), false);
    if (mFillText) mFillText->text = kInitialFillText;
    if (mFillCenter) mFillCenter->fillAmount = 0.0f;
}

// This is not a plain repaint: each call opens a new show, and each call with stars above zero
// pays the rewards again.
void UIResult::OnUIRefresh(std::any /*arg*/) {
    // Moving the number on makes a pending ad answer from the previous show stale; clearing the
    // two flags below would otherwise let it advance the level.
    ++show_;
    pressed_ = advanced_ = false;
    isReady = false;
    // An earlier fill must not go on writing to the bar after the reset.
    if (fillTween_) fillTween_->Kill();
    ResetDisplay();

    LevelInfo* info = LevelManager::I().levelInfo.get();
    std::vector<float> thresholds;
    if (info)
        thresholds = info->recycleRatioAry;
    else
        engine::Log::Error("UIResult: no current level");
    // Step indexes starAry by threshold, so more thresholds than images would read past the array.
    if (thresholds.size() > starAry.size()) {
        engine::Log::Errorf("UIResult: {} star thresholds for {} star images; the rest are left out",
                            thresholds.size(), starAry.size());
        thresholds.resize(starAry.size());
    }
    double ratio = 0.0;
    int stars = 0;
    if (const GameController* controller = GameController::I()) {
        ratio = controller->accumulativeArea / controller->allArea;
        stars = controller->getStarNum;
    } else {
        engine::Log::Error("UIResult: no level controller; the result shows a loss");
    }
    // Remembered now so that retry restarts the level this result belongs to.
    replayLevel = PlayerData::I().LevelNum();

    float end = static_cast<float>(ratio);
    // A ratio of 0.96 fills the bar and 0.94 stops at 0.94. NaN, as 0 / 0 gives in floating point,
    // fails ordinary comparisons and is caught by its own test.
    if (std::isnan(end) || end >= kFullFrom) end = 1.0f;

    // The star count alone decides the outcome; the ratio only sets how far the bar fills.
    const bool win = stars > 0;
    ShowOutcome(win);
    if (win) {
        // Paid before the animation starts, so the reward does not depend on the fill finishing or
        // a button being pressed.
        PayRewards(stars);
        engine::Log::Infof("UIResult: level {} won with {} stars", replayLevel, stars);
    } else {
        engine::Log::Infof("UIResult: level {} lost with {} recovered", replayLevel, ratio);
    }

    // The callbacks copy this bundle, which owns the thresholds and reaches the screen by handle.
    // The local thresholds are moved from and must not be read below.
    const ResultAnimation animation{engine::Handle<UIResult>(this), std::move(thresholds), stars};
    const engine::Handle<engine::Image> fill = mFillCenter;
    fillTween_ = engine::Tween::To([fill] { return fill ? fill->fillAmount : 0.0f; },
                                   [animation](float a) { animation.Step(a); }, end,
                                   win ? kWinDuration : kLossDuration);
    fillTween_->SetEase(engine::Ease::Linear)->SetTarget(this)->OnComplete([animation] {
        animation.Finish();
    });
}

void UIResult::ShowOutcome(bool win) {
    SetActive(mBtnPlay.get(), win);
    SetActive(mBtnRepeat.get(), !win);
    SetActive(winDecoration_.get(), win);
    SetActive(lossDecoration_.get(), !win);
    if (mScoreEmotion) mScoreEmotion->sprite = win ? laughEmotion : weepEmotion;
}

void UIResult::PayRewards(int stars) {
    const LevelInfo* info = LevelManager::I().levelInfo.get();
    if (!info) return;
    // With 3 stars but 2 rewards set, the first two are paid, the shortage is logged and the level
    // reward still follows.
    const int rewarded = std::min(stars, static_cast<int>(info->starRewardAry.size()));
    if (rewarded < stars)
        engine::Log::Errorf("UIResult: {} stars earned but only {} star rewards set", stars, rewarded);
    PlayerData& player = PlayerData::I();
    for (int i = 0; i < rewarded; ++i)
        player.Diamond(player.Diamond() +
                       static_cast<float>(info->starRewardAry[static_cast<std::size_t>(i)]));
    player.Diamond(player.Diamond() + static_cast<float>(info->levelReward));
}

void UIResult::ResultAnimation::Step(float a) const {
    UIResult* ui = screen.get();
    if (!ui) return;
    // Only the number of thresholds matters here, not their values. With three thresholds and 3
    // stars, a fill of 0.75 has passed 0.33 and 0.67, so two stars are lit; the third waits for a
    // full bar.
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        engine::Image* star = ui->starAry[i].get();
        if (a >= static_cast<float>(i + 1) * kStarStep && static_cast<int>(i) < stars && star &&
            !star->gameObject()->activeInHierarchy()) {
            star->gameObject()->SetActive(true);
            Corvane::AudioMa::PlayAudio(kStarSoundPrefix + std::to_string(i + 1));
        }
    }
    if (ui->mFillCenter) ui->mFillCenter->fillAmount = a;
    // The cast truncates, so a fill of 0.759 reads 75%.
    if (ui->mFillText) ui->mFillText->text = std::to_string(static_cast<int>(a * 100.0f)) + kFillSuffix;
}

void UIResult::ResultAnimation::Finish() const {
    UIResult* ui = screen.get();
    if (!ui) return;
    if (stars == LevelInfo::kStars) Corvane::AudioMa::PlayAudio(kThreeStarsSound);
    // Nothing else sets this, so until the fill completes both buttons are ignored.
    ui->isReady = true;
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->OnWin();
    else
        engine::Log::Warning("UIResult: no SDK manager; the result is not reported");
}

// Both buttons share pressed_, so after one is accepted the other is refused until the next
// refresh. Presses during the animation are dropped without a log entry and do not count.
bool UIResult::TakePress(const char* button) {
    if (!isReady) return false;
    if (pressed_) {
        engine::Log::Infof("UIResult: {} pressed again; this result has already been left", button);
        return false;
    }
    pressed_ = true;
    return true;
}

void UIResult::OnNext() {
    if (!TakePress("next")) return;
    ++nextPressCount;
    const NextLevelAction action{engine::Handle<UIResult>(this), show_};
    // The count is never reset by a refresh: presses 1 and 3 advance directly, 2 and 4 go through
    // the ad.
    if (nextPressCount % 2 == 1) {
        action();
        return;
    }
    // The same action serves both outcomes, so a failed ad still advances the player.
    GameSdkFacade::Instance().AdPlay(kInterstitialPlacement, Torvik::Bramble::Platform::AdType::Interstitial,
                                     action, action);
}

void UIResult::NextLevelAction::operator()() const {
    if (UIResult* ui = screen.get()) ui->NextLevel(show);
}

void UIResult::NextLevel(int show) {
    // An action from show 4 is refused once show_ is 5; within one show, advanced_ stops a second
    // callback from skipping a level.
    if (show != show_ || advanced_) {
        engine::Log::Info("UIResult: a late ad answer for a result already left is ignored");
        return;
    }
    advanced_ = true;
    if (GameController* controller = GameController::I()) controller->StopEffect();
    Hide();
    PlayerData& player = PlayerData::I();
    // The new number is stored and saved before the level starts, since StartLevel is given the
    // value read back from the player data.
    player.LevelNum(player.LevelNum() + 1);
    player.Save();
    LevelManager::I().StartLevel(player.LevelNum());
}

void UIResult::OnRepeat() {
    if (!TakePress("retry")) return;
    Hide();
    // The level restarts before the controller is looked up, so a missing controller costs only
    // the effect stop and the retry count.
    LevelManager::I().StartLevel(replayLevel);
    GameController* controller = GameController::I();
    if (!controller) {
        engine::Log::Error("UIResult: no level controller to count the retry");
        return;
    }
    controller->StopEffect();
    controller->AdvanceIntersStep();
}

void UIResult::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game
