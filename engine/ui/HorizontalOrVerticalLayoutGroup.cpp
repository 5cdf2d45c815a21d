/*
 * Lays children out in a line for both the horizontal and the vertical group, which differ only in
 * isVertical_. ChildSizes gives each child's min, preferred and flexible size;
 * CalculateLayoutInput combines them into the group's own sizes, and SetLayout uses those totals
 * again to share out the real size. Each axis is handled in its own call, either along the line or
 * across it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("spacing", spacing);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
}

float HorizontalOrVerticalLayoutGroup::Spacing() {
    ReportBadSettings(!std::isfinite(spacing), "spacing is not a number; using 0");
    return std::isfinite(spacing) ? spacing : 0.0f;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = LayoutUtility::GetSizes(child, axis);
    } else {
        // A child whose size the group does not control keeps it, so min and preferred are equal
        // and shrinking cannot change its space.
        s.min = s.preferred = child->sizeDelta()[axis];
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const float pad = paddingAlong(axis);
    const float gap = Spacing();
    // True when the axis runs across the line: axis 1 for a horizontal group, axis 0 for a
    // vertical one.
    const bool across = isVertical_ != (axis == 1);
    LayoutSizes total{pad, pad, 0.0f};
    const auto children = rectChildren();
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(child, axis);
        if (across) {
            // Across the line the largest child decides; along it the sizes add up.
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + gap;
            total.preferred += s.preferred + gap;
            total.flexible += s.flexible;
        }
    }
    // The loop added one gap per child, but there is one fewer between them: three children of 50
    // with gap 10 and padding 20 give 20 + 180 - 10 = 190. Without children no gap was added.
    if (!across && !children.empty()) {
        total.min -= gap;
        total.preferred -= gap;
    }
    // A negative spacing can pull the sums below zero or below each other, so the order min <=
    // preferred is restored here.
    total.min = std::max(total.min, 0.0f);
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    const float size = self->rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool across = isVertical_ != (axis == 1);
    const float alignment = GetAlignmentOnAxis(axis);
    const auto children = rectChildren();
    // A child that keeps its own size is aligned inside its space instead: size 40 in a space of
    // 100 with alignment 0.5 is shifted by 30.
    auto place = [&](RectTransform* child, float pos, float space) {
        if (control)
            SetChildAlongAxis(child, axis, pos, space);
        else
            SetChildAlongAxis(child, axis, pos + (space - child->sizeDelta()[axis]) * alignment);
    };
    if (across) {
        const float inner = size - paddingAlong(axis);
        for (RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(child, axis);
            // With size 200, padding 20 and preferred 120 a child gets 120, or 180 when flexible.
            // Its minimum wins even if it exceeds the inner size.
            const float space = std::max(s.min, std::min(inner, s.flexible > 0.0f ? size : s.preferred));
            place(child, GetStartOffset(axis, space), space);
        }
        return;
    }
    // These totals include padding and gaps, so they are compared with the full size, not the
    // inner one.
    const LayoutSizes total = CalculateLayoutInput(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float perFlexible = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // With nothing flexible the surplus stays empty and the children are aligned as one block.
        // Otherwise it is split: 100 left over for flexible sizes 1 and 3 is 25 per unit, so 25
        // and 75.
        if (total.flexible == 0.0f)
            pos = GetStartOffset(axis, total.preferred - paddingAlong(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    // How far children grow from min to preferred: totals 100 and 200 in a size of 150 give 0.5,
    // so a child of 40 to 80 gets 60. Equal totals would divide by zero and use 0. Below the total
    // minimum it stays 0 and the children overrun the group.
    const float lerp = total.min != total.preferred
                           ? std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
                           : 0.0f;
    const float gap = Spacing();
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(child, axis);
        const float space = s.min + (s.preferred - s.min) * lerp + s.flexible * perFlexible;
        place(child, pos, space);
        pos += space + gap;
    }
}

}  // namespace engine
