#pragma once
// The revive offer shown when a level's cuts run out below its pass mark: a
// five-second countdown on a ring (steps of at least 0.1 s), a revive button
// that plays a rewarded video and, once it succeeds, adds the extra cuts
// and lets the player go on, and a skip button that plays an interstitial
// and restarts the level. One offer adds its cuts at most once; one skip
// press restarts at most once, whichever ad answers come.

#include <any>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ui/BaseBasicsUI.h"

namespace game {

class UIResurgence : public Corvane::BaseBasicsUI {
    ENGINE_COMPONENT(UIResurgence)
public:
    static constexpr const char* kUIName = "UIResurgence";
    static constexpr const char* kSound = "sounds/revive";
    // Both ads of the screen play under this placement.
    static constexpr const char* kAdPlacement = "Resurgence";
    static constexpr float kCountdown = 5.0f;
    static constexpr float kStep = 0.1f;
    // The knife acts again this long after a video's answer.
    static constexpr float kKnifeDelay = 0.3f;
    static constexpr int kDefaultAddCutNum = 5;

    // The level controller's showResurgence and isResurgenceOpen.
    static bool Show();
    static bool IsOpen();

    // Seam to the start-up object: the cuts a revive adds (GameInit's
    // addCutNum). Put back to this default when the engine resets.
    static inline std::function<int()> addCutNum = [] { return kDefaultAddCutNum; };
    static void ResetSeams();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnUIRefresh(std::any arg) override;
    // The buttons' handlers.
    void OnResurgence();
    void OnNext();

    engine::Handle<engine::Image> image;  // the ring, filled 0..1
    engine::Handle<engine::Text> txt;     // the seconds left
    engine::Handle<engine::Button> mBtnResurgence;
    engine::Handle<engine::Button> mBtnNext;

    bool isCounting = false;
    float remainTime = kCountdown;
    float stepTimer = 0.0f;
    // The restart of the latest skip press has run.
    bool skipHandled = false;

private:
    // One skip press: restarts the level once.
    struct SkipReviveAction {
        engine::Handle<UIResurgence> screen;
        void operator()() const;
    };

    void Revive(int offer);
    void Restart();
    void Hide();
    static void EnableKnifeLater();

    // Refreshes so far; a video answer of an older offer does nothing.
    int offer_ = 0;
    // The current offer still stands: not revived, not restarted.
    bool offerOpen_ = false;
};

}  // namespace game
