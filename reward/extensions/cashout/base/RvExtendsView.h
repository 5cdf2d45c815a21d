#pragma once
// The base of every extension page: it covers the banner while enabled, and
// sends the page-quit and cancel reports of its scene.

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
};

}  // namespace Torvik::Bramble::RvExtends
