/*
 * Records on a routine's promise what it waits for, then suspends it; nothing here resumes it.
 * Each wait stores its kind with the clock value, counter or predicate that tells when it is over.
 * The coroutine frame has one owner at a time, a Routine or a RoutineState, whose destructor frees
 * it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
Runtime::TimeState& T() {
    return Runtime::Get().time;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing recovers the exception's type. As nothing leaves this handler, the routine
        // goes on to its final suspend.
        throw;
    } catch (const std::exception& e) {
        Log::Errorf("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    frame = T().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Seconds;
    // At time 10.0 a wait of 0.5 ends at 10.5.
    until = T().time + static_cast<double>(w.seconds);
    frame = T().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::SecondsRealtime;
    until = T().realtime + static_cast<double>(w.seconds);
    frame = T().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = WaitKind::EndOfFrame;
    frame = T().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
    wait = WaitKind::FixedUpdate;
    fixedStep = T().fixedStepCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    // Takes over the function ConditionalWait allocated and frees the one from any earlier wait.
    predicate.reset(w.predicate);
    frame = T().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = WaitKind::While;
    predicate.reset(w.predicate);
    frame = T().frameCount;
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine childRoutine) {
    auto self = state.lock();
    auto childState = Runtime::Get().StartChildRoutine(self, std::move(childRoutine));
    // With no child state there is nothing to wait for, so the awaiter is ready and the parent
    // runs on without suspending.
    if (!childState) return ChildAwaiter{true};
    wait = WaitKind::Child;
    child = childState;
    return ChildAwaiter{false};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far is freed first; clearing the source then prevents a second
        // destroy.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Coroutine::running() const {
    // The lock fails once the state is gone, so a stale or default-made Coroutine reads as not
    // running.
    auto s = state_.lock();
    return s && !s->done;
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

}  // namespace engine
