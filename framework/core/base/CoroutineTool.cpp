/*
 * Holds two kinds of pending work and completes them by polling. Waits sit in dicWaitBundle under
 * their id, and Update sweeps them after running onUpdate; resource requests sit in reList, and
 * FixedUpdate checks them. Both passes work from a collected list instead of iterating the live
 * container while callbacks run, since a callback may add further work.
 */
#include "framework/core/base/CoroutineTool.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(CoroutineTool);

CoroutineTool* CoroutineTool::I() {
    // A host on its way out cannot start routines any more.
    if (CoroutineTool* host = instance.get(); host && !host->IsDestroying()) return host;
    auto* go = engine::GameObject::Create("CoroutineProvider");
    auto* host = go->AddComponent<CoroutineTool>();
    instance = engine::Handle<CoroutineTool>(host);
    // Keeps the host, with its pending work, across scene loads.
    engine::GameObject::DontDestroyOnLoad(go);
    return host;
}

void CoroutineTool::AddQvResourceRequest(std::shared_ptr<QvResourceRequest> request) {
    reList.push_back(std::move(request));
}

void CoroutineTool::AddWait(std::int32_t uuid, std::function<void()> onComplete, float awaitTime) {
    if (dicWaitBundle.contains(uuid)) return;
    WaitBundle wait;
    wait.uuid = uuid;
    wait.onCompleted = std::move(onComplete);
    wait.awaitTime = awaitTime;
    // Type 0 selects the plain countdown in UpdateWaitSus.
    wait.type = 0;
    dicWaitBundle.emplace(uuid, std::move(wait));
}

void CoroutineTool::AddWait(std::int32_t uuid, std::function<void()> onComplete,
                            std::function<void()> onFailed, std::function<bool()> condition, float maxTime) {
    if (dicWaitBundle.contains(uuid)) return;
    dicWaitBundle.emplace(
        uuid, WaitBundle(uuid, std::move(onComplete), std::move(onFailed), std::move(condition), maxTime));
}

void CoroutineTool::Update() {
    if (onUpdate) onUpdate();
    UpdateWaitSus();
}

void CoroutineTool::UpdateWaitSus() {
    if (dicWaitBundle.empty()) return;
    const float d = engine::Time::deltaTime();
    // Waits added by callbacks join the next sweep.
    std::vector<std::int32_t> ids;
    ids.reserve(dicWaitBundle.size());
    // Ids are kept instead of iterators, because an insertion by a callback can rehash the map and
    // invalidate those.
    for (const auto& [id, wait] : dicWaitBundle) ids.push_back(id);
    for (std::int32_t id : ids) {
        auto it = dicWaitBundle.find(id);
        if (it == dicWaitBundle.end()) continue;
        WaitBundle& wait = it->second;
        if (wait.type == 0) {
            wait.awaitTime -= d;
            if (wait.awaitTime <= 0.0f) {
                // The entry is erased only after the sweep, so its id is still taken while the
                // callback runs and an AddWait with that id is ignored.
                listPreRemove.push_back(id);
                if (auto done = wait.onCompleted) done();
            }
        } else {
            wait.curTime -= d;
            if (wait.condition && wait.condition()) {
                if (auto done = it->second.onCompleted) done();
                listPreRemove.push_back(id);
                continue;
            }
            // Looked up again, because the condition just called may have changed the map. The
            // condition is tested before the limit, so a wait that is met on the frame its time
            // runs out completes and does not fail.
            auto found = dicWaitBundle.find(id);
            if (found != dicWaitBundle.end() && found->second.curTime < 0.0f) {
                if (auto failed = found->second.onFailed) failed();
                listPreRemove.push_back(id);
            }
        }
    }
    for (std::int32_t id : listPreRemove) dicWaitBundle.erase(id);
    listPreRemove.clear();
}

void CoroutineTool::FixedUpdate() {
    if (reList.empty()) return;
    for (const auto& r : reList)
        if (r->request && r->request->isDone()) removeList.push_back(r);
    auto finished = std::move(removeList);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // step.
    removeList.clear();
    for (const auto& r : finished) {
        // Taken off before its callback runs; a request added by that callback is first checked at
        // the next physics step.
        reList.remove(r);
        if (r->onComplete) r->onComplete(r->request->asset());
    }
}

}  // namespace Corvane
