#include "engine/core/ContactNotice.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<std::weak_ptr<Component>> ContactReceivers(GameObject* own, GameObject* body) {
    if (body == own) body = nullptr;
    std::vector<std::weak_ptr<Component>> out;
    // Once per contact and step: one allocation, not one per growth.
    out.reserve((own ? own->components().size() : 0) + (body ? body->components().size() : 0));
    auto add = [&](GameObject* g) {
        if (!g || g->IsDestroying()) return;
        for (auto& comp : g->components())
            if (!comp->IsDestroying()) out.push_back(comp);
    };
    add(own);
    add(body);
    return out;
}

}  // namespace engine
