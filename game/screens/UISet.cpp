/*
 * Runs the settings screen, with its buttons wired to handlers in Awake and its icons drawn from
 * stored state. AudioMa holds the sound state and PlayerPrefs the vibration state, and RefreshIcon
 * reads both again after either switch, so the icons have no copy of their own to keep in step.
 * Showing the screen turns the shared knife off; hiding it starts a short routine that turns the
 * knife on again.
 */
#include "game/screens/UISet.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/base/CoroutineTool.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/ClickSound.h"
#include "game/flow/MouseSlice.h"
#include "game/screens/UIGame.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UISet);

namespace {

void Click() {
    Corvane::AudioMa::PlayAudio(ClickSound::name);
}

// MouseSlice::I() may give null, for instance when no knife exists; the request is then dropped.
void SetKnife(bool on) {
    if (MouseSlice* knife = MouseSlice::I()) knife->isOperation = on;
}

}  // namespace

void UISet::Fields(engine::FieldVisitor& v) {
    v.Field("mBtnClose", mBtnClose);
    v.Field("mBtnAudio", mBtnAudio);
    v.Field("mBtnShake", mBtnShake);
    v.Field("mBtnRestart", mBtnRestart);
    v.Field("mBtnTerms", mBtnTerms);
    v.Field("mBtnPolicy", mBtnPolicy);
    v.Field("mAudioImg", mAudioImg);
    v.Field("audioSP", audioSP);
    v.Field("noAudioSP", noAudioSP);
    v.Field("shake", shake);
    v.Field("noShake", noShake);
}

void UISet::Awake() {
    engine::Handle<UISet> self(this);
    // A missing button is logged and skipped, so the other buttons still get their handlers.
    auto wire = [self](const engine::Handle<engine::Button>& button, void (UISet::*handler)()) {
        if (!button) {
            engine::Log::Warning("UISet: a button of the screen is missing");
            return;
        }
        // The listener holds a handle and checks it at each click, so a click that comes after the
        // screen is gone does nothing.
        button->onClick.AddListener([self, handler] {
            if (UISet* screen = self.get()) (screen->*handler)();
        });
    };
    wire(mBtnClose, &UISet::OnClose);
    wire(mBtnAudio, &UISet::OnAudio);
    wire(mBtnShake, &UISet::OnShake);
    wire(mBtnRestart, &UISet::OnRestart);
    wire(mBtnTerms, &UISet::OnTerms);
    wire(mBtnPolicy, &UISet::OnTerms);
    RefreshIcon();
}

void UISet::OnEnable() {
    SetKnife(false);
}

void UISet::OnDisable() {
    // Not while the screen itself goes away (a scene unload or an engine reset).
    if (IsDestroying() || gameObject()->IsDestroying()) return;
    // The routine is static and runs on CoroutineTool, so it needs nothing from the screen that
    // was just hidden.
    Corvane::CoroutineTool::I()->StartCoroutine(ResumeSlicingDelay());
}

engine::Routine UISet::ResumeSlicingDelay() {
    co_await engine::WaitForSeconds{kResumeDelay};
    SetKnife(true);
}

void UISet::RefreshIcon() {
    // An unset key counts as on. OnShake reads with the same default, so the first press on a
    // fresh install writes 0.
    const bool vibration = engine::PlayerPrefs::GetInt(MouseSlice::kVibrationKey, 1) == 1;
    if (shake) shake->gameObject()->SetActive(vibration);
    if (noShake) noShake->gameObject()->SetActive(!vibration);
    if (mAudioImg) mAudioImg->sprite = Corvane::AudioMa::IsAudio() ? audioSP : noAudioSP;
}

void UISet::OnClose() {
    Corvane::UIBasicsMa::CloseUI(kName);
    Click();
}

void UISet::OnAudio() {
    if (Corvane::AudioMa::IsAudio()) {
        Corvane::AudioMa::IsAudio(false);
        // Stopping goes by clip name and starting by resource path, so kBgmClipName and kBgmPath
        // must keep naming the same track.
        Corvane::AudioMa::StopAudio(std::string(kBgmClipName));
    } else {
        Corvane::AudioMa::IsAudio(true);
        Corvane::AudioMa::PlayAudio(kBgmPath, true);
    }
    Click();
    RefreshIcon();
}

void UISet::OnShake() {
    Click();
    const int was = engine::PlayerPrefs::GetInt(MouseSlice::kVibrationKey, 1);
    engine::PlayerPrefs::SetInt(MouseSlice::kVibrationKey, was == 1 ? 0 : 1);
    RefreshIcon();
}

void UISet::OnRestart() {
    // Looked up before closing, so the settings screen stays open when there is no game to
    // restart.
    UIGame* game = UIGame::Find();
    if (!game) {
        engine::Log::Info("UISet: no in-game screen to restart");
        return;
    }
    Corvane::UIBasicsMa::CloseUI(kName);
    game->RestartGame();
}

void UISet::OnTerms() {
    engine::Application::OpenURL(kTermsUrl);
}

}  // namespace game
