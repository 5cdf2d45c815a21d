/*
 * Builds the ad's canvas and turns clicks and passing time into events for a single report
 * callback. Show fills in the kind, callback and countdown before it calls Build, which writes its
 * texts from them. Update then runs the countdown down to the reward, and Close ends the ad. Both
 * they and the click listener check closed_, because the object can still be there for the rest of
 * the frame in which it was closed.
 */
#include "platform/desktop/AdPanel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "platform/desktop/DesktopUi.h"

namespace Torvik::Bramble::Platform {
namespace {

using DesktopUi::Place;

constexpr engine::Color kBackdrop{0.07f, 0.07f, 0.1f, 1.0f};
constexpr engine::Color kLabel{0.95f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color kButton{0.85f, 0.85f, 0.85f, 1.0f};

// The ad's kind for the log.
const char* KindText(AdType type) {
    return type == AdType::reward ? "Rewarded video" : "Interstitial";
}
// The ad's kind on the screen, in the device's language.
std::string KindLabel(AdType type) {
    return type == AdType::reward ? DesktopUi::DeviceText("rv_ad_rewarded", KindText(type))
                                  : DesktopUi::DeviceText("rv_ad_interstitial", KindText(type));
}

}  // namespace

// `report` must hold a function: it is called here and later without a check, and an empty
// std::function would throw.
AdPanel* AdPanel::Show(AdType adType, Report report) {
    engine::Canvas* canvas = DesktopUi::MakeCanvas(kObjectName, kSortingOrder);
    auto* panel = canvas->gameObject()->AddComponent<AdPanel>();
    panel->adType_ = adType;
    panel->report_ = std::move(report);
    // Zero makes Update return at once, so an interstitial does not reach the two finish events.
    panel->secondsLeft_ = adType == AdType::reward ? kRewardedSeconds : 0.0f;
    panel->Build();
    engine::Log::Infof("AdPanel: showing {}", KindText(adType));
    // Both events go out before Show returns, so their receiver cannot have the new panel from the
    // return value yet.
    panel->report_(adCallbackType::loadShow);
    panel->report_(adCallbackType::willShow);
    return panel;
}

void AdPanel::Build() {
    engine::Transform* root = transform();
    // Takes every pointer event, so nothing under the ad reacts; a click on
    // it is a click on the ad.
    engine::Image* backdrop = DesktopUi::MakeImage(root, "AdPanel Backdrop", DesktopUi::kFill, kBackdrop);
    auto* adClick = backdrop->gameObject()->AddComponent<engine::Button>();
    adClick->transition = engine::Selectable::Transition::None;
    adClick->onClick.AddListener([this] {
        if (!closed_) report_(adCallbackType::click);
    });
    DesktopUi::MakeText(root, "AdPanel Kind", Place{.size = {480, 80}, .position = {0, 60}},
                        KindLabel(adType_), 40, kLabel);
    countdown_ = engine::Handle<engine::Text>(DesktopUi::MakeText(
        root, "AdPanel Countdown", Place{.size = {480, 60}, .position = {0, -20}}, "", 28, kLabel));
    // Anchored to the top right corner, 140 by 64, and moved 20 inwards from both edges.
    const Place corner{{1, 1}, {1, 1}, {1, 1}, {140, 64}, {-20, -20}};
    engine::Image* face = DesktopUi::MakeImage(root, kCloseButtonName, corner, kButton);
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = engine::Handle<engine::Graphic>(face);
    button->onClick.AddListener([this] { Close(); });
    closeButton_ = engine::Handle<engine::Button>(button);
    DesktopUi::MakeText(face->transform(), "AdPanel Close Label", DesktopUi::kFill,
                        DesktopUi::DeviceText("rv_close", "Close"), 28, engine::Color::Black());
    // Comes after countdown_ is set; with an empty handle ShowCountdown would return without
    // writing the text.
    ShowCountdown();
}

const std::string& AdPanel::countdownText() const {
    // The function returns a reference, so the case without a label needs a string that outlives
    // the call.
    static const std::string none;
    return countdown_ ? countdown_->text : none;
}

void AdPanel::ShowCountdown() {
    if (!countdown_) return;
    if (adType_ != AdType::reward)
        countdown_->text.clear();
    else if (secondsLeft_ > 0.0f) {
        std::string text = DesktopUi::DeviceText("rv_ad_reward_in", "Reward in {0}");
        // A translation without the placeholder is shown as it stands. The seconds are rounded up:
        // 4.2 left reads 5 and 0.1 reads 1, so the number does not show 0 while the reward is
        // still to come.
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
        countdown_->text = std::move(text);
    } else {
        countdown_->text = DesktopUi::DeviceText("rv_ad_reward_granted", "Reward granted");
    }
}

engine::Vector2 AdPanel::CloseButtonScreenPoint() {
    auto* canvas = GetComponent<engine::Canvas>();
    // Without a button or canvas the answer is the zero vector, which a caller cannot tell from a
    // real point at the origin.
    if (!closeButton_ || !canvas) return {};
    // Laid out as the UI will be for the click's hit test.
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    engine::Vector3 corners[4];
    closeButton_->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre.
    return canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
}

void AdPanel::Update() {
    // Once the countdown stands at zero this returns early, which keeps the two finish events from
    // being reported twice.
    if (closed_ || secondsLeft_ <= 0.0f) return;
    secondsLeft_ -= engine::Time::unscaledDeltaTime();
    if (secondsLeft_ <= 0.0f) {
        // The last step usually overshoots, for example 0.010 - 0.016 = -0.006. The value is set
        // to zero before the reports, so a receiver that asks for secondsLeft() sees a finished
        // countdown.
        secondsLeft_ = 0.0f;
        report_(adCallbackType::playFinish);
        report_(adCallbackType::rewardFinish);
    }
    ShowCountdown();
}

void AdPanel::Close() {
    if (closed_) return;
    // Set before the report, so a second click in the same frame, or a receiver that leads back
    // here, does not report close again.
    closed_ = true;
    engine::Log::Infof("AdPanel: {} closed{}", KindText(adType_),
                       secondsLeft_ > 0.0f ? " before its end, without the reward" : "");
    report_(adCallbackType::close);
    // The panel sits on its canvas's own object, so this takes the whole ad with it.
    engine::GameObject::Destroy(gameObject());
}

}  // namespace Torvik::Bramble::Platform
