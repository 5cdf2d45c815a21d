#pragma once
// Hit tests the graphics of its canvas for the event system: graphics
// with raycastTarget, under no canvas group that stops raycasts, whose
// rectangle holds the pointer; the ones drawn last come first.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Component {
    ENGINE_COMPONENT(GraphicRaycaster)
public:
    void OnEnable() override;
    void OnDisable() override;
    Canvas* canvas() const;
    // Appends the hits of this canvas, top-most first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) const;
};

}  // namespace engine
