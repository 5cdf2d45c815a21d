/*
 * Passes a click on by raycasting again at the pointer and giving the event to the first hit that
 * is not the overlay.
 */
#include "reward/core/views/RvPassClickButton.h"

#include "engine/core/ComponentRegistry.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvPassClickButton);

void RvPassClickButton::OnPointerClick(engine::PointerEventData& eventData) {
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current().RaycastAll(eventData, hits);
    engine::GameObject* overlay = eventData.pointerCurrentRaycast.gameObject.get();
    for (const auto& hit : hits) {
        engine::GameObject* target = hit.gameObject.get();
        // Without this skip the overlay could receive its own click again and recurse.
        if (!target || target == overlay) continue;
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            target, [&](engine::IPointerClickHandler& h) { h.OnPointerClick(eventData); });
        // Stops after one target, whether or not it handled the click.
        return;
    }
}

}  // namespace Torvik::Bramble::RvSDK
