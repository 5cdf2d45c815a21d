#pragma once
// The component base of the layered UI manager's screens.

#include <any>
#include <cstdint>

#include "engine/ui/EventTrigger.h"
#include "framework/core/base/BaseMono.h"
#include "framework/core/ui/UILayer.h"

namespace Corvane {

class BaseUI : public BaseMono {
public:
    void Fields(engine::FieldVisitor& v) override;

    // A screen that answers false is discarded.
    virtual bool OnInit(std::any arg);
    virtual void OnRefreshUI(std::any arg);
    // Not called by the manager; screens may.
    virtual void OnCloseUI();
    // Withdraws the screen's registrations.
    virtual void OnDestroyUI();

    // With isMask set, puts a dimming mask behind the screen's content; a
    // screen calls it from its own initialisation.
    void OnBaseInit();
    void DestroyUI();
    // Hides the screen; no hook is called.
    void CloseUI();

    // Appends an entry of that kind running action to the object's event
    // trigger, adding the trigger when missing.
    static void AddEventTrigger(engine::GameObject* go, engine::EventTriggerType eventID,
                                engine::EventTrigger::TriggerEvent::Listener action);

    bool InitValue = false;
    std::int32_t uiType = 0;
    bool isMask = false;
    UILayer uiLayer = UILayer::Default;
};

}  // namespace Corvane
