/*
 * Works out the combined effect of the canvas groups on an object and its ancestors. Walking up
 * from the object, alphas multiply, so 0.5 under 0.5 gives 0.25, while one group that is off turns
 * interaction or raycasts off for the result.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

CanvasGroup::State CanvasGroup::StateOf(const GameObject* object) {
    State s;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        if (!t->gameObject()->GetComponent<CanvasGroup>()) continue;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            // A NaN or infinite alpha counts as 0, hiding the object.
            s.alpha *= std::isfinite(g->alpha) ? Mathf::Clamp01(g->alpha) : 0.0f;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the inner loop, so all enabled groups on the same object still count.
        if (stop) break;
    }
    return s;
}

}  // namespace engine
