#include "engine/core/ContactNotice.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// One list per nesting depth, reused by every delivery at that depth.
thread_local std::vector<std::unique_ptr<std::vector<std::weak_ptr<Component>>>> lists;
thread_local size_t depth = 0;
}  // namespace

ContactReceivers::ContactReceivers(GameObject* own, GameObject* body, std::uint16_t bit) {
    if (depth == lists.size()) lists.push_back(std::make_unique<std::vector<std::weak_ptr<Component>>>());
    list_ = lists[depth++].get();
    if (body == own) body = nullptr;
    auto add = [&](GameObject* g) {
        if (!g || g->IsDestroying()) return;
        for (auto& comp : g->components())
            if (!comp->IsDestroying() && (comp->contactHandlers() & bit)) list_->push_back(comp);
    };
    add(own);
    add(body);
}

ContactReceivers::~ContactReceivers() {
    // Weak references hold their component's memory: none outlives the delivery.
    list_->clear();
    --depth;
}

}  // namespace engine
