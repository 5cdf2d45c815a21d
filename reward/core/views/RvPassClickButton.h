#pragma once
// An overlay whose clicks pass through to the topmost object under it.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Torvik::Bramble::RvSDK {

class RvPassClickButton : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(RvPassClickButton)
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace Torvik::Bramble::RvSDK
