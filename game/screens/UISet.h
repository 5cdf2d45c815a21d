#pragma once
// The settings screen: sound and vibration switches, restart, the terms and
// privacy page and close. The knife is off while it is shown and comes back
// 0.1 s after it is hidden, whatever hid it.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/core/ui/BaseBasicsUI.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class UISet : public Corvane::BaseBasicsUI {
    ENGINE_COMPONENT(UISet)
public:
    static constexpr const char* kName = "UISet";
    static constexpr const char* kBgmPath = "sounds/bgm";
    static constexpr const char* kBgmClipName = "bgm";
    static constexpr const char* kTermsUrl = "https://www.example.com/slicegame/terms";
    static constexpr float kResumeDelay = 0.1f;

    engine::Handle<engine::Button> mBtnClose, mBtnAudio, mBtnShake, mBtnRestart, mBtnTerms, mBtnPolicy;
    engine::Handle<engine::Image> mAudioImg;
    std::shared_ptr<engine::Sprite> audioSP, noAudioSP;
    engine::Handle<engine::Image> shake, noShake;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshIcon();
    void OnClose();
    void OnAudio();
    void OnShake();
    void OnRestart();
    void OnTerms();

private:
    static engine::Routine ResumeSlicingDelay();
};

}  // namespace game
