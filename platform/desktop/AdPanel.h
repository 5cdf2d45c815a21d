#pragma once
// The desktop's ad on screen: a full-screen panel over everything with the
// ad's kind, a countdown and a close button, reporting the ad events in the
// order a phone's ad network does. It reports loadShow and willShow when
// shown. A rewarded video counts down kRewardedSeconds of unscaled time
// (the game may pause its own time under an ad); at zero it reports
// playFinish and rewardFinish. An interstitial has no countdown. A click
// on the panel beside its close button reports click. The close button
// works at once (closing a rewarded video before its end forfeits the
// reward); closing reports close and removes the panel.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/bridge/AdTypes.h"

namespace Torvik::Bramble::Platform {

class AdPanel : public engine::Component {
    ENGINE_COMPONENT(AdPanel)
public:
    using Report = std::function<void(adCallbackType)>;

    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr const char* kObjectName = "AdPanel";
    static constexpr const char* kCloseButtonName = "AdPanel Close";
    // Above the game's canvases and the banner.
    static constexpr int kSortingOrder = 32000;

    // Builds and shows the panel of one ad; `report` hears its events.
    static AdPanel* Show(AdType adType, Report report);

    AdType adType() const { return adType_; }
    // Seconds of the countdown still to run (0 for an interstitial).
    float secondsLeft() const { return secondsLeft_; }
    // Closed: the panel goes at the end of the frame.
    bool closed() const { return closed_; }
    engine::Button* closeButton() const { return closeButton_.get(); }
    // The centre of the close button in screen pixels (y up): where a
    // player clicks to close the ad.
    engine::Vector2 CloseButtonScreenPoint();
    const std::string& countdownText() const;

    void Update() override;

private:
    void Build();
    void ShowCountdown();
    void Close();

    AdType adType_ = AdType::reward;
    Report report_;
    float secondsLeft_ = 0.0f;
    bool closed_ = false;
    engine::Handle<engine::Text> countdown_;
    engine::Handle<engine::Button> closeButton_;
};

}  // namespace Torvik::Bramble::Platform
