#include "reward/core/views/RvViewAdjust.h"

#include "engine/core/ComponentRegistry.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvViewAdjust);

void RvViewAdjust::Awake() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler || engine::Screen::height() <= 0) return;
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    scaler->matchWidthOrHeight = aspect < kTallAspect ? 0.0f : 1.0f;
}

}  // namespace Torvik::Bramble::RvSDK
