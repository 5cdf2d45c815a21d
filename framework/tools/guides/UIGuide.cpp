/*
 * Runs the screen side of a guide: it shows and hides the background mask, opens the screen an
 * address names and tells GuideMa when a group's steps are used up. FindTransformByAddress opens
 * the screen first and then starts Search, which waits as the current step's settings ask. The two
 * share waitEvent and searchRoutine, so at most one search is meant to wait at a time.
 */
#include "framework/tools/guides/UIGuide.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextTools.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/GuideMa.h"
#include "framework/core/ui/UIMa.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UIGuide);

void UIGuide::Fields(engine::FieldVisitor& v) {
    BaseUI::Fields(v);
    v.Field("fxFingerClick", fxFingerClick);
    v.Field("fxCircle", fxCircle);
    v.Field("fxJoyStick", fxJoyStick);
    v.Field("fxSigned", fxSigned);
    v.Field("fxCircleWithoutEvent", fxCircleWithoutEvent);
    v.Field("backgroundMask", backgroundMask);
    v.Field("imageMask", imageMask);
}

bool UIGuide::OnInit(std::any /*arg*/) {
    OnInit();
    return true;
}

void UIGuide::OnInit() {
    ShowBackground(false);
    eventc.RegisterEvent(StartLoadSceneArgs::EventId, this, &UIGuide::OnStartLoadScene);
}

void UIGuide::OnDisable() {
    ClearGuide();
}

// A missing mask is reported only when it should be shown, so hiding it during clean-up stays
// quiet.
void UIGuide::ShowBackground(bool on) {
    if (engine::GameObject* mask = backgroundMask.get())
        mask->SetActive(on);
    else if (on)
        engine::Log::Warning("UIGuide: no background mask to show");
}

void UIGuide::ClearGuide() {
    if (engine::GameObject* finger = curFinger.get()) engine::GameObject::Destroy(finger);
    curFinger = nullptr;
    ShowBackground(false);
}

void UIGuide::StartGuideCallback(std::int32_t majorStep, std::int32_t smallIndex) {
    ShowBackground(true);
    const auto& group = GuideMa::I().curGroup;
    if (!group) engine::Log::Warning("UIGuide: a guide step started with no current guide group");
    // With a group of 3, indices 0 to 2 keep the mask up, while 3 hides it and requests the
    // record. Without a group the count is 0, so index 0 already does so.
    if (smallIndex < (group ? group->Count() : 0)) return;
    ShowBackground(false);
    GuideMa::I().RequestRecordGuideStep(majorStep);
}

void UIGuide::FindTransformByAddress(const std::string& address, const FoundAction& /*action*/) {
    const std::vector<std::string> parts = engine::Split(address, '/');
    if (parts.size() < 2) {
        engine::Log::Warningf("UIGuide: the address \"{}\" names no screen", address);
        return;
    }
    // The second part names the screen, with an optional argument after a comma: "Root/Shop,2"
    // opens "Shop" with the string "2". The argument is passed only when there are exactly two
    // pieces.
    const std::vector<std::string> screen = engine::Split(parts[1], ',');
    std::any arg;
    if (screen.size() == 2) arg = screen[1];
    if (!UIMa::isInit)
        engine::Log::Errorf("UIGuide: the screen manager is not initialised; \"{}\" stays shut", screen[0]);
    else if (!UIMa::ShowUI(screen[0], std::move(arg)))
        engine::Log::Warningf("UIGuide: the screen \"{}\" of \"{}\" did not open", screen[0], address);
    // Stops the earlier search before resetting the flag both would wait on, so the new one waits
    // for an event that comes after this point.
    if (searchRoutine.running()) StopCoroutine(searchRoutine);
    waitEvent = false;
    searchRoutine = StartCoroutine(Search());
}

engine::Routine UIGuide::Search() {
    // Holds its own shared pointer, so the step stays valid across the waits even if GuideMa moves
    // on to another.
    const std::shared_ptr<GuideItem> step = GuideMa::I().curGuide;
    if (!step) {
        engine::Log::Warning("UIGuide: no current guide step to search for");
        co_return;
    }
    // An eventId of 0 skips the wait. Otherwise the flag is cleared after use, so one event
    // releases one wait.
    if (step->eventId != 0) {
        co_await engine::WaitUntil{[this] { return waitEvent; }};
        waitEvent = false;
    }
    if (step->findControlInterval > 0) co_await engine::WaitForSeconds{step->findControlInterval};
    co_await engine::NextFrame{};
}

}  // namespace Corvane
