#pragma once
// Reports when a scroll list has been dragged to its bottom: at the end of
// every drag of its object's scroll view, OnBottom runs if the view's
// vertical position is within a thousandth of the bottom.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Torvik::Bramble::RvSDK {

class RvScrollRectControl : public engine::Component, public engine::IEndDragHandler {
    ENGINE_COMPONENT(RvScrollRectControl)
public:
    engine::Handle<engine::ScrollRect> billItemScrollRect;
    std::function<void()> OnBottom;  // may be empty

    void Start() override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace Torvik::Bramble::RvSDK
