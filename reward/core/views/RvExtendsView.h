#pragma once
// The base of every extension page; it covers the banner while enabled.

#include "reward/core/services/ExtendsSceneType.h"
#include "reward/core/views/RvViewBase.h"

namespace Torvik::Bramble::RvSDK {

class RvExtendsView : public RvViewBase<ExtendsSceneType> {
    ENGINE_COMPONENT(RvExtendsView)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Torvik::Bramble::RvSDK
