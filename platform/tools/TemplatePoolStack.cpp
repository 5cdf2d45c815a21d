/*
 * Serves copies from the idle queue before instantiating new ones. They leave at the front and
 * return at the back, so the one idle longest is reused first. Ids are added at creation and stay
 * for the life of the pool, which lets Owns recognise a copy whether it is idle or in use.
 */
#include "platform/tools/TemplatePoolStack.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Torvik::Bramble::Platform {

engine::GameObject* TemplatePoolStack::Spawn(const engine::Vector3& position,
                                             const engine::Quaternion& rotation) {
    while (!idleQueue.empty()) {
        engine::GameObject* copy = idleQueue.front().get();
        // Popped before the check, so a copy destroyed while idle is discarded here; until then
        // IdleCount still includes it.
        idleQueue.pop_front();
        if (!copy || copy->IsDestroying()) continue;
        liveList.emplace_back(copy);
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
        // Comes after the move, so the copy becomes active already in its new place.
        copy->SetActive(true);
        return copy;
    }
    engine::GameObject* original = tmpl.get();
    if (!original || original->IsDestroying()) {
        engine::Log::Error("TemplatePool: the template of a pool is destroyed; no copy made");
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(original, position, rotation);
    if (!copy) return nullptr;
    if (engine::Transform* p = parent.get()) copy->transform()->SetParent(p, false);
    // The first copy of a template named "Toast" is "Toast#1"; a failed Instantiate uses up no
    // number.
    copy->SetName(fmt::format(kCopyNameFormat, original->name(), nextNumber));
    ++nextNumber;
    idSet.insert(copy->GetInstanceID());
    return copy;
}

void TemplatePoolStack::Despawn(engine::GameObject* obj) {
    obj->SetActive(false);
    auto live = std::find_if(liveList.begin(), liveList.end(), [obj](const auto& h) { return h == obj; });
    // A copy on its first use was never listed here, so finding nothing is normal.
    if (live != liveList.end()) liveList.erase(live);
    idleQueue.emplace_back(obj);
}

void TemplatePoolStack::DestroyCopies() {
    for (auto& h : idleQueue)
        if (engine::GameObject* g = h.get()) engine::GameObject::Destroy(g);
    for (auto& h : liveList)
        if (engine::GameObject* g = h.get()) engine::GameObject::Destroy(g);
    idleQueue.clear();
    liveList.clear();
}

}  // namespace Torvik::Bramble::Platform
