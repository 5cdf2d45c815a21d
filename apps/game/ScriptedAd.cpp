/*
 * Plays one ad and then closes it with injected mouse input, one action a frame. Install puts the
 * component on an object that outlives scene loads, Start asks the bridge for the ad, and Update
 * waits for the panel's countdown before it moves the pointer, presses and releases. step_ moves
 * forward one way, so a finished script stays idle.
 */
#include "apps/game/ScriptedAd.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/desktop/DesktopDevice.h"

namespace game_app {
namespace {

namespace Platform = Torvik::Bramble::Platform;

constexpr const char* kPlacement = "scripted";

}  // namespace

ScriptedAd::Request ScriptedAd::Read(std::string_view kind) {
    Request request;
    if (kind == "rewardVideo") {
        request.adType = Platform::AdType::reward;
    } else if (kind == "interstitial") {
        request.adType = Platform::AdType::Interstitial;
    } else {
        request.error = std::string(kFlag) + " needs rewardVideo or interstitial";
        return request;
    }
    request.wanted = true;
    return request;
}

void ScriptedAd::Install(Platform::AdType adType) {
    engine::GameObject* holder = engine::GameObject::Create("ScriptedAd");
    engine::GameObject::DontDestroyOnLoad(holder);
    // The type is set after AddComponent has returned, so code that runs while the component is
    // being added still sees the default.
    holder->AddComponent<ScriptedAd>()->adType_ = adType;
}

void ScriptedAd::Start() {
    // The bridge answers through the SDK host.
    if (!Platform::SDKGaming::instance()) {
        engine::GameObject* host = engine::GameObject::Create("SDKGaming");
        host->AddComponent<Platform::SDKGaming>();
    }
    engine::Log::Infof("scripted ad: playing ad type {}", Platform::ToText(adType_));
    Platform::PlatformUtil::GetInstance().PlayAd(
        kPlacement, Platform::ToText(adType_), std::string(Platform::Name(Platform::BannerType::size_smart)),
        [](const std::string& payload) { engine::Log::Infof("scripted ad: event {}", payload); });
}

void ScriptedAd::Update() {
    const Platform::DesktopDevice* device = Platform::DesktopDevice::Get();
    Platform::AdPanel* panel = device ? device->adPanel() : nullptr;
    switch (step_) {
        case Step::Watching:
            // With no device or no panel the script keeps waiting, without a time limit. The panel
            // is looked up afresh each frame, so no pointer to it is kept.
            if (!panel || panel->secondsLeft() > 0.0f) return;
            engine::InputSystem::InjectMousePosition(panel->CloseButtonScreenPoint());
            step_ = Step::Pressing;
            return;
        case Step::Pressing:
            // Press and release go out in separate frames after the move, so the pointer is on the
            // button before it goes down.
            engine::InputSystem::InjectMouseButton(0, true);
            step_ = Step::Releasing;
            return;
        case Step::Releasing:
            engine::InputSystem::InjectMouseButton(0, false);
            step_ = Step::Done;
            return;
        case Step::Done:
            return;
    }
}

}  // namespace game_app
