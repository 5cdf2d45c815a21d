#pragma once
// Routes pointers to the UI: whoever owns input calls ProcessPointer with
// each pointer's position and button state (once a frame, or whenever it
// changes); the event system hit tests the canvases' raycasters and sends
// enter/exit, down/up/click and drag events to the top-most element, and
// answers whether a pointer is over the UI.

#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GraphicRaycaster;

class EventSystem : public EngineSystem {
public:
    static constexpr int kMousePointerId = -1;

    // The event system of the running engine.
    static EventSystem& current();

    int pixelDragThreshold = 10;

    // One sample of a pointer: where it is (screen pixels, y up) and
    // whether it is pressed.
    void ProcessPointer(int pointerId, const Vector2& screenPosition, bool pressed);
    // The pointer is gone (a lifted touch): releases it if pressed and
    // sends exit events.
    void RemovePointer(int pointerId);

    // Whether that pointer is over a UI element (one that takes raycasts).
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // Every UI hit at a screen point, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The top-most UI object at a screen point, or null.
    GameObject* RaycastTop(const Vector2& screenPosition);
    const PointerEventData* GetPointerData(int pointerId) const;

    void AddRaycaster(GraphicRaycaster* r);
    void RemoveRaycaster(GraphicRaycaster* r);

private:
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void Press(PointerEventData& data, GameObject* hit);
    void Release(PointerEventData& data, GameObject* hit);
    void Drag(PointerEventData& data);

    std::map<int, PointerEventData> pointers_;
    std::vector<Handle<GraphicRaycaster>> raycasters_;
};

}  // namespace engine
