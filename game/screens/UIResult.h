#pragma once
// The screen shown when a level ends. Each show pays the level's rewards
// at once (stars earned, then the level reward), then fills a bar to the
// recovered ratio (a full bar from 0.95) while up to three stars light at
// thirds of the bar, and offers next after a win or retry after a loss.
// Every second press of next that passes plays an interstitial first; one
// show advances or restarts the level at most once, whatever the ad answers.

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ui/BaseBasicsUI.h"

namespace game {

class UIResult : public Corvane::BaseBasicsUI {
    ENGINE_COMPONENT(UIResult)
public:
    static constexpr const char* kUIName = "UIResult";
    static constexpr const char* kInitialFillText = "0%";
    static constexpr const char* kFillSuffix = "%";
    // Star n of the animation plays kStarSoundPrefix + n.
    static constexpr const char* kStarSoundPrefix = "sounds/resultStar";
    static constexpr const char* kThreeStarsSound = "sounds/threeStars";
    // Children shown only after a win, or only after a loss.
    static constexpr const char* kWinDecorationName = "WinDecoration";
    static constexpr const char* kLossDecorationName = "LossDecoration";
    static constexpr const char* kInterstitialPlacement = "ResultNext";
    // A ratio this high fills the whole bar.
    static constexpr float kFullFrom = 0.95f;
    // Star i lights at a fill of (i + 1) thirds.
    static constexpr float kStarStep = 0.33333334f;
    static constexpr float kWinDuration = 1.3f;
    static constexpr float kLossDuration = 0.1f;

    // Opens the result screen (the level controller's showResult); IsOpen is
    // asked by the level controller before it offers a revive.
    static bool Show();
    static bool IsOpen();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnUIRefresh(std::any arg) override;
    // The buttons' handlers.
    void OnNext();
    void OnRepeat();

    engine::Handle<engine::Image> mStar1;
    engine::Handle<engine::Image> mStar2;
    engine::Handle<engine::Image> mStar3;
    engine::Handle<engine::Image> mScoreEmotion;
    std::shared_ptr<engine::Sprite> laughEmotion;
    std::shared_ptr<engine::Sprite> weepEmotion;
    engine::Handle<engine::Image> mFillCenter;  // filled, 0..1
    engine::Handle<engine::Text> mFillText;
    engine::Handle<engine::Button> mBtnPlay;    // next, after a win
    engine::Handle<engine::Button> mBtnRepeat;  // retry, after a loss

    // The stars in the order they light: mStar1, mStar3, mStar2.
    std::array<engine::Handle<engine::Image>, 3> starAry;
    // The animation has ended and the buttons act.
    bool isReady = false;
    // The level number at the last refresh: the level retry starts.
    std::int32_t replayLevel = 0;
    // Presses of next that passed the ready check, for the screen's life.
    std::int32_t nextPressCount = 0;

private:
    // One refresh's fill animation.
    struct ResultAnimation {
        engine::Handle<UIResult> screen;
        std::vector<float> thresholds;
        int stars = 0;
        void Step(float a) const;
        void Finish() const;
    };
    // One accepted press of next: advances the level of the show it was made in.
    struct NextLevelAction {
        engine::Handle<UIResult> screen;
        int show = 0;
        void operator()() const;
    };

    void ResetDisplay();
    void ShowOutcome(bool win);
    void PayRewards(int stars);
    // Accepts the one press of a show that leaves it; false to ignore it.
    bool TakePress(const char* button);
    void NextLevel(int show);
    void Hide();

    engine::Handle<engine::GameObject> winDecoration_;
    engine::Handle<engine::GameObject> lossDecoration_;
    engine::TweenHandle fillTween_;
    // Refreshes so far; an action of an older show does nothing.
    int show_ = 0;
    // This show has taken its leaving press, and has advanced the level.
    bool pressed_ = false;
    bool advanced_ = false;
};

}  // namespace game
