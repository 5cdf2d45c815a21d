#pragma once
// The tutorial guide's screen: darkens the screen while a step of the
// guide manager runs, opens the screen a step's address names and waits
// there for the step's event (the next scene load) and delay.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "framework/core/ui/BaseUI.h"

namespace Corvane {

class UIGuide : public BaseUI {
public:
    // Prefabs name it apart from the game's own guide overlay, "UIGuide".
    static constexpr const char* kTypeName = "Corvane.UIGuide";
    const char* TypeName() const override { return kTypeName; }

    using FoundAction = std::function<void(const std::string&, engine::Transform*)>;

    void Fields(engine::FieldVisitor& v) override;
    // The manager's initialisation runs the guide's own.
    bool OnInit(std::any arg) override;
    // Hides the background and waits for scene loads.
    virtual void OnInit();
    void OnDisable() override;

    // Drops the finger and hides the background.
    void ClearGuide();
    // Shows the background for step `smallIndex`; past the current group's
    // last step hides it again and records `majorStep`.
    void StartGuideCallback(std::int32_t majorStep, std::int32_t smallIndex);
    // "anything/Screen" or "anything/Screen,argument": opens the screen and
    // starts the search for the current step's control. `action` is kept
    // for callers and not called.
    void FindTransformByAddress(const std::string& address, const FoundAction& action);
    bool WaitUntilEvent() const { return waitEvent; }
    void ShowCacheUIWaitGuide(const std::string& /*ui*/) {}
    void ShowCacheGuide() {}
    // Whether a search started by FindTransformByAddress still runs.
    bool IsSearching() const { return searchRoutine.running(); }

    engine::Handle<engine::GameObject> fxFingerClick;
    engine::Handle<engine::GameObject> fxCircle;
    engine::Handle<engine::GameObject> fxJoyStick;
    engine::Handle<engine::GameObject> fxSigned;
    engine::Handle<engine::GameObject> fxCircleWithoutEvent;
    engine::Handle<engine::GameObject> backgroundMask;
    engine::Handle<engine::Image> imageMask;
    engine::Handle<engine::GameObject> curFinger;
    bool waitEvent = false;  // the awaited event has arrived

private:
    // The scene manager names the scene that starts loading.
    void OnStartLoadScene(std::string /*sceneName*/) { waitEvent = true; }
    void ShowBackground(bool on);
    engine::Routine Search();

    engine::Coroutine searchRoutine;
};

}  // namespace Corvane
