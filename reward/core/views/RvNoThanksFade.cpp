/*
 * Makes the image transparent at start, then tweens it to opaque once noThankDelayTime seconds
 * have passed. The image is also the tween's target, which is how OnDisable finds the tween to
 * kill.
 */
#include "reward/core/views/RvNoThanksFade.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

#include "engine/tween/Tween.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvNoThanksFade);

void RvNoThanksFade::Fields(engine::FieldVisitor& v) {
    v.Field("noThankDelayTime", noThankDelayTime);
    v.Field("image", image);
}

void RvNoThanksFade::Start() {
    if (!image) image = GetComponent<engine::Image>();
    if (!image) return;
    image->color = kStartColor;
    engine::Handle<engine::Image> target = image;
    // Both callbacks test the handle, because the image may be destroyed during the delay or the
    // fade; the getter then reports the end colour.
    engine::Tween::To([target] { return target ? target->color : kEndColor; },
                      [target](engine::Color c) {
                          if (target) target->color = c;
                      },
                      kEndColor, kFadeSeconds)
        ->SetDelay(static_cast<float>(noThankDelayTime))
        ->SetTarget(image.get());
}

void RvNoThanksFade::OnDisable() {
    if (image) engine::Tween::Kill(image.get());
}

}  // namespace Torvik::Bramble::RvSDK
