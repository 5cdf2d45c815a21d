/*
 * Runs delayed callbacks as coroutines on one host component. Init has to come first, because
 * Start drops the task while there is no host. Named waits are also kept in a shared map:
 * StopSchedule uses it to end a wait, and a wait that has run its task removes its name from it.
 */
#include "platform/tools/DelayScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Torvik::Bramble::Platform {
namespace {

// The coroutine outlives its caller, so the task and name are taken by value; the map can be a
// reference because it is static.
engine::Routine Wait(float delay, Task task, std::optional<std::string> name,
                     std::map<std::string, engine::Coroutine>& named) {
    co_await engine::WaitForSeconds{delay};
    if (task) task();
    // Forgets the name even when the task scheduled it again meanwhile.
    if (name) named.erase(*name);
}

}  // namespace

void DelayScheduler::Init(engine::Component* context) {
    host = engine::Handle<engine::Component>(context);
}

engine::Coroutine DelayScheduler::Start(float delay, Task task, std::optional<std::string> name) {
    engine::Component* h = host.get();
    if (!h || h->IsDestroying()) {
        engine::Log::Errorf("DelayScheduler: no host; the task \"{}\" never runs", name.value_or(""));
        return {};
    }
    return h->StartCoroutine(Wait(delay, std::move(task), std::move(name), namedTasks));
}

void DelayScheduler::Schedule(float delay, Task task) {
    Start(delay, std::move(task), std::nullopt);
}

void DelayScheduler::Schedule(const std::string& name, float delay, Task task) {
    // Done before Start, so the old task is stopped even when the new one finds no host.
    StopSchedule(name);
    engine::Coroutine wait = Start(delay, std::move(task), name);
    if (wait) namedTasks[name] = wait;
}

void DelayScheduler::StopSchedule(const std::string& name) {
    auto it = namedTasks.find(name);
    if (it == namedTasks.end()) return;
    engine::Runtime::Get().StopRoutine(it->second);
    namedTasks.erase(it);
}

void DelayScheduler::ResetForTests() {
    host.reset();
    namedTasks.clear();
}

}  // namespace Torvik::Bramble::Platform
