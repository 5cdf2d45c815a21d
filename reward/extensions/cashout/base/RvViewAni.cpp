#include "reward/extensions/cashout/base/RvViewAni.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Torvik::Bramble::RvExtends {

ENGINE_REGISTER_COMPONENT(RvViewAni);

void RvViewAni::OnEnable() {
    if (viewType != ViewAniType::Scale_Outback) return;
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vector3(kStartScale));
    // The start is fixed rather than read at the first step: the view
    // manager places a new view at scale 1 after it was enabled. The tween's
    // target is the transform, so it dies with the view.
    auto progress = std::make_shared<float>(0.0f);
    tween_ = engine::Tween::To([progress] { return *progress; },
                               [progress, t](float p) {
                                   *progress = p;
                                   t->SetLocalScale(engine::Vector3(kStartScale + (1.0f - kStartScale) * p));
                               },
                               1.0f, kDuration);
    tween_->SetEase(engine::Ease::OutBack)->SetTarget(t);
}

void RvViewAni::OnDisable() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

void RvViewAni::Fields(engine::FieldVisitor& v) {
    int type = static_cast<int>(viewType);
    v.Field("viewType", type);
    viewType = static_cast<ViewAniType>(type);
}

}  // namespace Torvik::Bramble::RvExtends
