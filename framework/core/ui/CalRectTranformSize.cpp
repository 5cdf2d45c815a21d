/*
 * Adds up the rectangle sizes of the direct children and applies the sums to the component's own
 * rectangle, per axis as flagged. It runs on enabling when isEnableCal is set, or whenever CalSize
 * is called; a child that changes later does not trigger it here.
 */
#include "framework/core/ui/CalRectTranformSize.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(CalRectTranformSize);

void CalRectTranformSize::Fields(engine::FieldVisitor& v) {
    v.Field("width", width);
    v.Field("height", height);
    v.Field("isSizeWidth", isSizeWidth);
    v.Field("isSizeHeight", isSizeHeight);
    v.Field("isEnableCal", isEnableCal);
}

void CalRectTranformSize::OnEnable() {
    if (isEnableCal) CalSize();
}

void CalRectTranformSize::CalSize() {
    auto* own = GetComponent<engine::RectTransform>();
    if (!own) {
        engine::Log::Errorf("CalRectTranformSize: {} is not a UI rectangle", gameObject()->name());
        return;
    }
    // Restarting at zero keeps repeated calls from piling up. An axis whose flag is off keeps the
    // sum 0 and its side is not resized.
    width = 0.0f;
    height = 0.0f;
    for (engine::Transform* child : transform()->children()) {
        auto* r = child->gameObject()->GetComponent<engine::RectTransform>();
        if (!r) continue;  // not a UI rectangle: adds nothing
        // Children 100 and 50 wide give 150; gaps between them are not counted.
        if (isSizeWidth) width += r->rect().width;
        if (isSizeHeight) height += r->rect().height;
    }
    if (isSizeWidth) own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    if (isSizeHeight) own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace Corvane
