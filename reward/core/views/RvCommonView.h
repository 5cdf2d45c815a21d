#pragma once
// The base of every common page; it covers the banner while enabled.

#include "reward/core/services/SceneCommonType.h"
#include "reward/core/views/RvViewBase.h"

namespace Torvik::Bramble::RvSDK {

class RvCommonView : public RvViewBase<SceneCommonType> {
    ENGINE_COMPONENT(RvCommonView)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Torvik::Bramble::RvSDK
