/*
 * Measures the object through LayoutUtility and resizes its RectTransform on one axis per call, so
 * a caller fits both axes with two calls.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Fields(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
}

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = GetComponent<RectTransform>();
    // Without a rectangle, or with any other mode value, the size stays as it is.
    if (!rt || (fit != FitMode::MinSize && fit != FitMode::PreferredSize)) return;
    const LayoutSizes s = LayoutUtility::GetSizes(rt, axis);
    const float size = fit == FitMode::MinSize ? s.min : s.preferred;
    // Skipping an equal size avoids touching the rectangle when nothing has changed.
    if (rt->rect().size()[axis] != size)
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
