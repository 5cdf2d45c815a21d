/*
 * Answers the canvas raycast by testing the pointer against the target image's rectangle and
 * inverting the result, so a hit inside it is refused.
 */
#include "framework/tools/guides/UIPenetrate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UIPenetrate);

void UIPenetrate::Fields(engine::FieldVisitor& v) {
    v.Field("mTargetImage", mTargetImage);
}

bool UIPenetrate::IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                         const engine::Camera* eventCamera) const {
    // The handle is resolved on every query; a null target or rectangle ends in the blocking
    // answer below.
    const engine::Image* target = mTargetImage.get();
    const engine::RectTransform* rect = target ? target->rectTransform() : nullptr;
    if (!rect) return true;
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, eventCamera);
}

}  // namespace Corvane
