/*
 * Combines what an object's components ask for along one axis into a single minimum, preferred and
 * flexible size. Enabled groups, texts and images compete by maximum, then an enabled
 * LayoutElement overrides the result, and a last step makes the values finite, non-negative and
 * consistent.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// A set override replaces `value`; NaN and negatives count as unset.
void Override(float& value, float set) {
    // Zero is a real override, so it can cancel a size the content asked for.
    if (set >= 0.0f && std::isfinite(set)) value = set;
}
float Sound(float v) {
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}
}  // namespace

LayoutSizes LayoutUtility::GetSizes(RectTransform* rect, int axis) {
    LayoutSizes s;
    if (!rect) return s;
    GameObject* go = rect->gameObject();
    // A group may measure its own children here, which is how sizes travel upwards.
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>()) {
        if (!g->isActiveAndEnabled()) continue;
        const LayoutSizes gs = g->CalculateLayoutInput(axis);
        s.min = std::max(s.min, gs.min);
        s.preferred = std::max(s.preferred, gs.preferred);
        s.flexible = std::max(s.flexible, gs.flexible);
    }
    for (Text* t : go->GetComponents<Text>())
        if (t->isActiveAndEnabled())
            s.preferred = std::max(s.preferred, axis == 0 ? t->preferredWidth() : t->preferredHeight());
    for (Image* i : go->GetComponents<Image>())
        if (i->isActiveAndEnabled())
            s.preferred = std::max(s.preferred, axis == 0 ? i->preferredWidth() : i->preferredHeight());
    if (auto* e = go->GetComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
        Override(s.min, axis == 0 ? e->minWidth : e->minHeight);
        Override(s.preferred, axis == 0 ? e->preferredWidth : e->preferredHeight);
        Override(s.flexible, axis == 0 ? e->flexibleWidth : e->flexibleHeight);
    }
    s.min = Sound(s.min);
    // Overrides can leave preferred below min, so it is raised last: min 50 with preferred 30
    // yields 50.
    s.preferred = std::max(Sound(s.preferred), s.min);
    s.flexible = Sound(s.flexible);
    return s;
}

}  // namespace engine
