/*
 * Maps channel names to ToastQueue objects and passes each request to the right one. Queues are
 * created in Init alone, and both ShowToast2 overloads go through it, so the template and parent
 * of the call that created a channel stay in force. ShowToast skips the lookup by using a pointer
 * to the default queue, and drops the message while that pointer is null.
 */
#include "platform/tools/ToastManager.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Torvik::Bramble::Platform {

engine::GameObject* ToastManager::DefaultTemplate() {
    if (defaultTemplate && !defaultTemplate->IsDestroying()) return defaultTemplate.get();
    auto prefab = engine::Resources::Load<engine::Prefab>(kDefaultTemplatePath);
    engine::GameObject* tmpl = prefab ? prefab->Instantiate() : nullptr;
    if (!tmpl) {
        engine::Log::Errorf("ToastManager: no toast template at {}", kDefaultTemplatePath);
        return nullptr;
    }
    // The template is only a source of copies, so it stays hidden itself; surviving scene loads
    // lets the cached handle serve later calls.
    tmpl->SetActive(false);
    engine::GameObject::DontDestroyOnLoad(tmpl);
    defaultTemplate = engine::Handle<engine::GameObject>(tmpl);
    return tmpl;
}

ToastQueue* ToastManager::Init(engine::GameObject* pPref, engine::Transform* pParentTrans,
                               const std::string& name) {
    if (auto it = queues.find(name); it != queues.end()) return it->second.get();
    // The default channel ignores `pPref`, so callers may pass null for it.
    engine::GameObject* tmpl = name == kDefaultName ? DefaultTemplate() : pPref;
    if (!tmpl) {
        engine::Log::Errorf("ToastManager: no template for the toast channel {}", name);
        return nullptr;
    }
    // The entry is added only once a template is known. A null entry would pass for an existing
    // channel in the lookup above, and ClearToast would dereference it.
    auto& queue = queues[name];
    queue = std::make_unique<ToastQueue>(name, tmpl, pParentTrans);
    // Borrowed from the map's unique_ptr, so it must be nulled whenever the map is cleared, as
    // ResetForTests does.
    if (name == kDefaultName) defaultQueue_ = queue.get();
    return queue.get();
}

void ToastManager::ShowToast(const std::string& msg, float time) {
    if (defaultQueue_) defaultQueue_->ShowToast(msg, time);
}

void ToastManager::ShowToast2(const std::string& name, engine::GameObject* pPref,
                              engine::Transform* pParentTrans, const std::string& msg, float time) {
    if (ToastQueue* queue = Init(pPref, pParentTrans, name)) queue->ShowToast(msg, time);
}

void ToastManager::ShowToast2(const std::string& name, engine::GameObject* pPref,
                              engine::Transform* pParentTrans, const engine::Vector3& localPos, bool moveUp,
                              float tsUp, float offsetY) {
    if (ToastQueue* queue = Init(pPref, pParentTrans, name))
        queue->ShowToast(localPos, moveUp, tsUp, offsetY);
}

void ToastManager::ClearToast(const std::string& name) {
    if (auto it = queues.find(name); it != queues.end()) it->second->Clear();
}

void ToastManager::ResetForTests() {
    queues.clear();
    defaultQueue_ = nullptr;
    defaultTemplate.reset();
}

}  // namespace Torvik::Bramble::Platform
