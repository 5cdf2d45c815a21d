#pragma once
// The component base of every game screen that UIBasicsMa opens.

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "framework/core/base/EventControl.h"

namespace Corvane {

class BaseBasicsUI : public engine::Component {
public:
    // Once per copy, when it is made; the manager does not read the result.
    virtual bool OnInit(std::any arg);
    // On every show.
    virtual void OnUIRefresh(std::any arg);
    // On every close.
    virtual void OnUIClose();

    // Both only close the screen (it stays held by the manager).
    void UIClose();
    void UIDestroy();

    bool InitValue = false;
    // For the screen's own registrations; nothing withdraws them on its own.
    EventControl eventc;
    std::string uiName;
};

}  // namespace Corvane
