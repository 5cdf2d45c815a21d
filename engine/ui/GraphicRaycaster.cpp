/*
 * Turns the UI system's draw items into pointer hits for one canvas. While enabled, the component
 * is registered with the event system; Raycast then runs the draw list through flag checks, the
 * clip rectangle, the graphic's own test and the raycast filters, and appends what passes.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(GraphicRaycaster);

void GraphicRaycaster::OnEnable() {
    EventSystem::current().AddRaycaster(this);
}

void GraphicRaycaster::OnDisable() {
    // The event system may already be gone here, in which case there is nothing to unregister
    // from.
    if (auto* es = Runtime::Get().FindSystem<EventSystem>()) es->RemoveRaycaster(this);
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) const {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    const Camera* cam = own->eventCamera();
    // Marks where this canvas's hits begin, so that the sort below leaves entries already in the
    // list in place.
    const size_t first = out.size();
    for (const UIDrawItem& item : Runtime::Get().GetSystem<UISystem>().drawItems()) {
        Graphic* g = item.graphic.get();
        // The draw list is not limited to this canvas. A graphic below a nested enabled canvas
        // reports that one as its own and is skipped here.
        if (!g || !item.blocksRaycasts || !g->raycastTarget || g->canvas() != own) continue;
        if (item.clipped && !item.clip.Contains(data.position)) continue;
        if (!g->Raycast(data.position, cam)) continue;
        if (!ICanvasRaycastFilter::AllowsHit(*g, data.position, cam)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.graphic = g;
        r.sortingOrder = item.sortingOrder;
        r.depth = item.depth;
        r.screenPosition = data.position;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), data.position, cam,
                                                                 r.worldPosition);
        out.push_back(r);
    }
    // Equal depths come out in no fixed order, as std::sort is not stable.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

}  // namespace engine
