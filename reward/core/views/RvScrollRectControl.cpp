#include "reward/core/views/RvScrollRectControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvScrollRectControl);

namespace {
constexpr float kBottom = 0.001f;
}

void RvScrollRectControl::Start() {
    billItemScrollRect = GetComponent<engine::ScrollRect>();
    if (!billItemScrollRect)
        engine::Log::Errorf("RvScrollRectControl on '{}': the object has no scroll view",
                            gameObject()->name());
}

void RvScrollRectControl::OnEndDrag(engine::PointerEventData&) {
    engine::ScrollRect* scroll = billItemScrollRect.get();
    if (!scroll || scroll->verticalNormalizedPosition() >= kBottom) return;
    if (OnBottom) OnBottom();
}

}  // namespace Torvik::Bramble::RvSDK
