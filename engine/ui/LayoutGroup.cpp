/*
 * Gives concrete layout groups their shared steps: collect the children that take part, work out
 * where the content starts, then place each child. The start offset combines padding with the
 * alignment's share of the leftover space, and placement turns that top-left offset into an
 * anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Fields(FieldVisitor& v) {
    v.Field("paddingLeft", padding.left);
    v.Field("paddingRight", padding.right);
    v.Field("paddingTop", padding.top);
    v.Field("paddingBottom", padding.bottom);
    v.Field("childAlignment", childAlignment);
}

RectTransform* LayoutGroup::rectTransform() const {
    return GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform()->children()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        // A disabled LayoutElement has no say, so its child stays in the layout even with
        // ignoreLayout set.
        if (auto* e = c->GetComponent<LayoutElement>(); e && e->isActiveAndEnabled() && e->ignoreLayout)
            continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // Column is value % 3, row is value / 3: value 5 gives 1 horizontally and 0.5 vertically.
    return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.0f;
    // With 200 available, content 120 and padding 10 + 30, surplus is 40; centred content starts
    // at 10 + 20 = 30. Oversized content makes the surplus negative.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingAlong(axis));
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, std::optional<float> size) {
    const Vector2 topLeft{0.0f, 1.0f};
    if (child->anchorMin() != topLeft) child->SetAnchorMin(topLeft);
    if (child->anchorMax() != topLeft) child->SetAnchorMax(topLeft);
    Vector2 sd = child->sizeDelta();
    if (size && sd[axis] != *size) {
        sd[axis] = *size;
        child->SetSizeDelta(sd);
    }
    Vector2 ap = child->anchoredPosition();
    const float p = child->pivot()[axis];
    // Uses the size just set. Y points up, hence the negation: pos 10, size 40, pivot 0.5 gives x
    // 30 but y -30.
    ap[axis] = axis == 0 ? pos + sd[axis] * p : -pos - sd[axis] * (1.0f - p);
    if (ap != child->anchoredPosition()) child->SetAnchoredPosition(ap);
}

void LayoutGroup::ReportBadSettings(bool bad, const char* problem) {
    if (bad && !reported_) Log::Errorf("{} on {}: {}", TypeName(), gameObject()->name(), problem);
    // A good call re-arms the report.
    reported_ = bad;
}

}  // namespace engine
