/*
 * Turns samples of pointer position and button state into events for UI objects. Each sample is
 * hit tested against the registered raycasters, then updates hover, then press or release, then
 * dragging, in that order. The state of each pointer lives in its PointerEventData between
 * samples, and handlers get that same object by reference, so what they change steers later steps.
 * Handlers may also destroy objects, which is why stored handles are looked up again through Live
 * before each use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

constexpr float kDoubleClickTime = 0.3f;

// The pointer's object unless it is being destroyed: an object on its way
// out takes no more pointer events and is no longer under the pointer.
GameObject* Live(const Handle<GameObject>& h) {
    GameObject* g = h.get();
    return g && !g->IsDestroying() ? g : nullptr;
}

// Entries that are dead or being destroyed read as null, so they match no real object.
bool Contains(const std::vector<Handle<GameObject>>& list, const GameObject* g) {
    return std::any_of(list.begin(), list.end(), [g](const Handle<GameObject>& h) { return Live(h) == g; });
}

// Finds the nearest ancestor the two share, counting the objects themselves: for a parent and its
// child it is the parent. Null if either is null or they are in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (Transform* x = a ? a->transform() : nullptr; x; x = x->parent())
        for (Transform* y = b ? b->transform() : nullptr; y; y = y->parent())
            if (x == y) return x->gameObject();
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
    return Runtime::Get().GetSystem<EventSystem>();
}

void EventSystem::AddRaycaster(GraphicRaycaster* r) {
    // Adding the same raycaster twice would report each of its hits twice.
    for (auto& h : raycasters_)
        if (h.get() == r) return;
    raycasters_.emplace_back(r);
}

void EventSystem::RemoveRaycaster(GraphicRaycaster* r) {
    std::erase_if(raycasters_, [r](const Handle<GraphicRaycaster>& h) { return h.get() == r; });
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    // Layout must be current before the hit test, or raycasters would test against outdated
    // rectangles.
    Runtime::Get().GetSystem<UISystem>().UpdateLayout();
    std::erase_if(raycasters_, [](const Handle<GraphicRaycaster>& h) { return !h; });
    // Looping over a copy keeps the iteration valid if raycasters are added or removed meanwhile;
    // the handles still reveal any that have died.
    auto raycasters = raycasters_;
    for (auto& h : raycasters)
        if (GraphicRaycaster* r = h.get(); r && r->isActiveAndEnabled()) r->Raycast(data, results);
    // Greater depth comes first. The sort is stable, so hits of equal depth keep the order in
    // which the raycasters reported them.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPosition) {
    PointerEventData probe;
    probe.position = screenPosition;
    std::vector<RaycastResult> hits;
    RaycastAll(probe, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = GetPointerData(pointerId);
    return d && Live(d->pointerEnter);
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = Live(data.pointerEnter);
    // With nothing to enter, or no live object to leave, there is no shared ancestor to spare, so
    // everything still hovered gets an exit. This also clears up after a hovered object was
    // destroyed: its surviving parents get an exit, then a new enter below if the pointer is still
    // over them.
    if (!newEnter || !old) {
        auto hovered = data.hovered;
        for (auto& h : hovered)
            if (GameObject* g = Live(h))
                ExecuteEvents::Execute<IPointerExitHandler>(
                    g, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        data.hovered.clear();
        data.pointerEnter = nullptr;
        if (!newEnter) return;
        old = nullptr;
    }
    if (old == newEnter) return;
    // Only the branches below the shared ancestor change. Moving from A/B to A/C sends an exit to
    // B and an enter to C, while A hears nothing.
    GameObject* root = CommonRoot(old, newEnter);
    for (Transform* t = old ? old->transform() : nullptr; t && t->gameObject() != root; t = t->parent()) {
        GameObject* g = t->gameObject();
        ExecuteEvents::Execute<IPointerExitHandler>(g,
                                                    [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        std::erase_if(data.hovered, [g](const Handle<GameObject>& h) { return !Live(h) || h.get() == g; });
    }
    // Set between the two walks, so exit handlers still see the old object and enter handlers see
    // the new one.
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != root; t = t->parent()) {
        GameObject* g = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(
            g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        if (!Contains(data.hovered, g)) data.hovered.emplace_back(g);
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
    data.pressed = true;
    data.eligibleForClick = true;
    // Movement that led up to the press is not part of a drag.
    data.delta = {0.0f, 0.0f};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* pressTarget = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& x) { x.OnPointerDown(data); });
    // An object that handles clicks but not presses must still be remembered here, or Release
    // would have nothing to match the click against.
    if (!pressTarget) pressTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const float now = static_cast<float>(Runtime::Get().time.unscaledTime);
    if (pressTarget && pressTarget == Live(data.pointerPress) && now - data.clickTime < kDoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressTarget;
    data.rawPointerPress = hit;
    // The drag target is looked up separately, so a button inside a draggable panel can own the
    // press while the panel owns the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* d = Live(data.pointerDrag))
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            d, [&](IInitializePotentialDragHandler& x) { x.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* hit) {
    data.pressed = false;
    if (GameObject* p = Live(data.pointerPress))
        ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& x) { x.OnPointerUp(data); });
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to resolve to the same handler as the press. The handle is read
    // again because the up handler may have destroyed the object.
    if (GameObject* p = Live(data.pointerPress); p && p == clickTarget && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            p, [&](IPointerClickHandler& x) { x.OnPointerClick(data); });
    else if (GameObject* d = Live(data.pointerDrag); d && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& x) { x.OnDrop(data); });
    // The end of the drag comes after the drop, so a drop handler still finds pointerDrag and
    // dragging set.
    if (GameObject* d = Live(data.pointerDrag); d && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& x) { x.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* d = Live(data.pointerDrag);
    if (!d) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float t = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths. With a threshold of 10, a move of (6, 7) gives 85 against 100
        // and waits, while (6, 8) gives 100 and starts the drag. Press sets useDragThreshold anew,
        // and OnInitializePotentialDrag can clear it to start without the wait.
        if (data.useDragThreshold && glm::dot(moved, moved) < t * t) return;
        ExecuteEvents::Execute<IBeginDragHandler>(d, [&](IBeginDragHandler& x) { x.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag that another object handles ends the press: no click follows.
    if (GameObject* p = Live(data.pointerPress); p && p != d) {
        ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& x) { x.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (data.IsPointerMoving())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& x) { x.OnDrag(data); });
}

void EventSystem::ProcessPointer(int pointerId, const Vector2& screenPosition, bool pressed) {
    // Rejected before the map is touched, so a bad sample neither creates a pointer nor disturbs
    // an existing one.
    if (!std::isfinite(screenPosition.x) || !std::isfinite(screenPosition.y)) {
        Log::Errorf("pointer {} at a position that is not a number; ignored", pointerId);
        return;
    }
    auto [it, isNew] = pointers_.try_emplace(pointerId);
    PointerEventData& data = it->second;
    data.pointerId = pointerId;
    // A new pointer has no earlier position, so its first delta is zero instead of a jump from the
    // origin.
    data.delta = isNew ? Vector2(0.0f) : screenPosition - data.position;
    data.position = screenPosition;
    data.used = false;

    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();

    HandleEnterExit(data, hit);
    // Comparing with the stored state finds the edges: a button held over many samples gives one
    // press and one release.
    if (pressed && !data.pressed)
        Press(data, hit);
    else if (!pressed && data.pressed)
        Release(data, hit);
    if (pressed) Drag(data);
}

void EventSystem::RemovePointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerEventData& data = it->second;
    // There is no new position to test, so the release uses the hit of the last sample; a lifted
    // touch can still click. Exits follow, while the data is still in the map.
    if (data.pressed) Release(data, data.pointerCurrentRaycast.gameObject.get());
    HandleEnterExit(data, nullptr);
    pointers_.erase(pointerId);
}

}  // namespace engine
