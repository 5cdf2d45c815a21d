/*
 * Decides whether raycast filters let a hit on a graphic stand, by walking from its object up
 * through the parents and stopping at the first refusal.
 */
#include "engine/ui/ICanvasRaycastFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool ICanvasRaycastFilter::AllowsHit(const Graphic& graphic, const Vector2& screenPoint,
                                     const Camera* eventCamera) {
    for (const Transform* t = graphic.transform(); t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        for (const ICanvasRaycastFilter* filter : g->GetComponents<ICanvasRaycastFilter>()) {
            // The interface is not itself a Component, so the enabled state needs a cast; a filter
            // that is no component is still asked.
            const auto* c = dynamic_cast<const Component*>(filter);
            if (c && !c->isActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // Checked after the filters, so those on the canvas's own object still count.
        if (const Canvas* canvas = g->GetComponent<Canvas>(); canvas && canvas->overrideSorting) break;
    }
    return true;
}

}  // namespace engine
