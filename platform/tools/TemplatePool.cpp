/*
 * Hands out and takes back copies through one TemplatePoolStack per template. Spawn finds or
 * creates the stack by the template's id; Despawn receives only the copy, so it asks the stacks
 * which of them owns it. A stack's parent is fixed when it is created, so Preload must come before
 * the first Spawn for its parent to count.
 */
#include "platform/tools/TemplatePool.h"

#include "engine/core/Log.h"

namespace Torvik::Bramble::Platform {

engine::Transform* TemplatePool::RootHolder() {
    // The holder is made again if it was destroyed, so a new pool is not given a dead parent.
    if (!rootHolder || rootHolder->IsDestroying()) {
        engine::GameObject* holder = engine::GameObject::Create(kRootHolderName);
        engine::GameObject::DontDestroyOnLoad(holder);
        rootHolder = engine::Handle<engine::GameObject>(holder);
    }
    return rootHolder->transform();
}

TemplatePoolStack* TemplatePool::EnsurePool(engine::GameObject* tmpl, engine::Transform* parent) {
    if (!tmpl) return nullptr;
    auto& pool = pools[tmpl->GetInstanceID()];
    // operator[] leaves a null slot for a new id; filling it at once lets the other methods
    // dereference every stored stack.
    if (!pool) pool = std::make_unique<TemplatePoolStack>(tmpl, parent);
    return pool.get();
}

std::vector<engine::GameObject*> TemplatePool::Preload(engine::GameObject* tmpl, int qty,
                                                       engine::Transform* newParent) {
    std::vector<engine::GameObject*> copies;
    if (!tmpl) return copies;
    if (!pools.count(tmpl->GetInstanceID()) && !newParent) newParent = RootHolder();
    TemplatePoolStack* pool = EnsurePool(tmpl, newParent);
    for (int i = 0; i < qty; ++i)
        if (engine::GameObject* copy = pool->Spawn(engine::Vector3(0.0f), engine::QuaternionIdentity()))
            copies.push_back(copy);
    // Returned only after the loop, as an earlier return would let the next Spawn pick the same
    // copy. Idle copies are used first: a request for 3 with 2 idle creates 1.
    for (engine::GameObject* copy : copies) pool->Despawn(copy);
    return copies;
}

engine::GameObject* TemplatePool::Spawn(engine::GameObject* tmpl) {
    return Spawn(tmpl, engine::Vector3(0.0f), engine::QuaternionIdentity());
}

engine::GameObject* TemplatePool::Spawn(engine::GameObject* tmpl, const engine::Vector3& position,
                                        const engine::Quaternion& rotation) {
    TemplatePoolStack* pool = EnsurePool(tmpl, nullptr);
    return pool ? pool->Spawn(position, rotation) : nullptr;
}

void TemplatePool::Despawn(engine::GameObject* obj) {
    if (!obj) {
        engine::Log::Error("TemplatePool: Despawn of no object");
        return;
    }
    for (auto& [id, pool] : pools) {
        if (pool->Owns(obj->GetInstanceID())) {
            pool->Despawn(obj);
            return;
        }
    }
    engine::Log::Errorf("TemplatePool: {} was not made by a pool; destroyed", obj->name());
    engine::GameObject::Destroy(obj);
}

int TemplatePool::GetStackCount(const engine::GameObject* tmpl) {
    if (!tmpl) return 0;
    auto it = pools.find(tmpl->GetInstanceID());
    return it == pools.end() ? 0 : it->second->IdleCount();
}

void TemplatePool::ClearPool() {
    // Has to precede clear(), which drops the lists of copies. Any copy that survives is then
    // unknown to the pools, so a later Despawn logs and destroys it.
    for (auto& [id, pool] : pools) pool->DestroyCopies();
    pools.clear();
}

void TemplatePool::ResetForTests() {
    pools.clear();
    rootHolder.reset();
}

}  // namespace Torvik::Bramble::Platform
