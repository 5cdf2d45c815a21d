#pragma once
// The opening animation of a view, set on its root in the template:
// Scale_Outback grows it from 0.85 to 1 in 0.5 s with the out-back ease each
// time it is enabled; None leaves it as it is.

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/tween/Tween.h"

namespace Torvik::Bramble::RvExtends {

enum class ViewAniType : int { None = 0, Scale_Outback = 1 };

class RvViewAni : public engine::Component {
    ENGINE_COMPONENT(RvViewAni)
public:
    static constexpr float kStartScale = 0.85f;
    static constexpr float kDuration = 0.5f;

    ViewAniType viewType = ViewAniType::None;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::TweenHandle tween_;
};

}  // namespace Torvik::Bramble::RvExtends
