#pragma once
// The game scene's small interface services, on an overlay object: an
// action after a delay, one modal message box, toast lines, a loading
// overlay that hides itself after 3 s, and the guide mask. Its first child
// carries the GuideMask and its second the loading overlay, unless set.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/flow/GuideMask.h"

namespace game {

class GameUtil : public engine::Component {
    ENGINE_COMPONENT(GameUtil)
public:
    static constexpr const char* kModalPath = "prefabs/Modal";
    static constexpr const char* kModalTextName = "Content";
    static constexpr const char* kModalCancelName = "Cancel";
    static constexpr const char* kModalConfirmName = "Confirm";
    // In front of every sibling.
    static constexpr int kFrontIndex = 1000;
    static constexpr float kToastTime = 1.3f;
    static constexpr float kLoadingTimeout = 3.0f;

    // The live service, or null.
    static GameUtil* Instance() { return instance_.get(); }

    engine::Handle<GuideMask> guideMask;
    engine::Handle<engine::GameObject> loading;
    std::map<std::string, bool> shownGuideMasks;  // names ever shown; only membership matters
    std::string curGuide;                         // the mask shown now; empty for none
    engine::Handle<engine::GameObject> modal;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Runs `action` after `duration` seconds of game time, hosted here.
    void Delay(float duration, std::function<void()> action);
    // The same wait, not started: the caller picks its host.
    static engine::Routine IEDelay(float duration, std::function<void()> action);

    // Shows the one modal box with `content`; its confirm button hides it
    // and then runs `confim` (when given); its cancel button, shown only
    // with `showCancel`, hides it.
    void ShowModal(const std::string& content, std::function<void()> confim, bool showCancel);
    void ShowToast(const std::string& text);
    // True when the overlay already shows (nothing else happens);
    // otherwise shows it, hides it 3 s later and answers false.
    bool ShowLoading();
    void HideLoading();

    // Frames `target` with the mask after `delay` seconds; nothing for an
    // inactive target. A target without an image gains a transparent one.
    void ShowGuideMask(engine::GameObject* target, const std::string& name, float delay);
    // Hides the mask (and drops a pending show).
    void HideGuideMask();
    bool HasShowGuideMask(const std::string& name) const { return shownGuideMasks.count(name) > 0; }
    const std::string& GetCurGuide() const { return curGuide; }

private:
    engine::Routine LoadingTimeout();
    engine::Routine GuideMaskDelay(float delay);
    // The modal box, made from its template on first use; null (logged)
    // when the template is missing.
    engine::GameObject* Modal();
    void BringToFront();

    engine::Coroutine pendingGuide_;
    static inline engine::Handle<GameUtil> instance_;
};

}  // namespace game
