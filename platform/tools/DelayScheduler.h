#pragma once
// Runs a callback after a delay of game time (paused with the game), on
// waits hosted by one behaviour. A named task replaces a pending task of
// the same name and can be stopped by name.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Torvik::Bramble::Platform {

using Task = std::function<void()>;

class DelayScheduler {
public:
    // Sets the behaviour that hosts the waits; they stop with it.
    static void Init(engine::Component* context);
    // Runs `task` once after `delay` seconds; cannot be cancelled.
    static void Schedule(float delay, Task task);
    // The same under `name`; a pending task of that name is stopped first.
    static void Schedule(const std::string& name, float delay, Task task);
    // Stops and forgets the pending task of that name, if any.
    static void StopSchedule(const std::string& name);

    static void ResetForTests();

private:
    // Starts the wait on the host (logged, and a stopped routine, when there
    // is none); `name` is forgotten once the task has run.
    static engine::Coroutine Start(float delay, Task task, std::optional<std::string> name);

    static inline engine::Handle<engine::Component> host;
    static inline std::map<std::string, engine::Coroutine> namedTasks;
};

}  // namespace Torvik::Bramble::Platform
