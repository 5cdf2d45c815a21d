#pragma once
// The base of every reward-scene view.

#include "reward/core/services/SceneType.h"
#include "reward/core/views/RvViewBase.h"

namespace Torvik::Bramble::RvSDK {

class RvView : public RvViewBase<SceneType> {
    ENGINE_COMPONENT(RvView)
public:
    static constexpr const char* kCancelClickEvent = "buttom_click_cancel";

    void ReportEvent_pageQuitClick();
    void ReportEvent_buttomClickCancel();
};

}  // namespace Torvik::Bramble::RvSDK
