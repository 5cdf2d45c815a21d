#pragma once
// The base of every extension page: it covers the banner while enabled, and
// sends the page-quit and cancel reports of its scene.

#include <functional>

#include "reward/core/services/ExtendsSceneType.h"
#include "reward/core/views/RvViewBase.h"

namespace Torvik::Bramble::RvExtends {

class RvExtendsView : public RvSDK::RvViewBase<RvSDK::ExtendsSceneType> {
    ENGINE_COMPONENT(RvExtendsView)
public:
    void OnEnable() override;
    void OnDisable() override;

    void ReportEvent_pageQuitClick();
    void ReportEvent_buttomClickCancel();

    // `action` bound to this view, for a reply or a delay that may come
    // late: a call once the view is gone, or going, does nothing.
    std::function<void()> WhileAlive(std::function<void()> action);
};

}  // namespace Torvik::Bramble::RvExtends
