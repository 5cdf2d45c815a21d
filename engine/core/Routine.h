#pragma once
// Routines: C++20 coroutines run by the frame loop and hosted by a component.
//
//   Routine Blink(SpriteRenderer* r) {
//       co_await WaitForSeconds{0.5f};
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await OtherRoutine();   // runs the inner routine to its end
//   }
//   component->StartCoroutine(Blink(r));
//
// A routine runs at once up to its first wait. Waits resume in the frame
// loop: NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil and
// WaitWhile after the per-frame calls; WaitForFixedUpdate after the next
// physics step; WaitForEndOfFrame after rendering.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
// Conditional waits. The predicate must be trivially destructible: capture
// by reference ([&]: a routine's locals and parameters live across its
// waits) or capture plain values. g++ 12 destroys temporaries of a co_await
// expression twice, so a predicate owning strings or shared pointers would
// be freed twice; the awaiting routine owns the predicate instead.
struct ConditionalWait {
    template <class F>
    requires std::is_invocable_r_v<bool, F&> ConditionalWait(F f)
        : predicate(new std::function<bool()>(std::move(f))) {
        static_assert(std::is_trivially_destructible_v<F>,
                      "capture by reference ([&]) or plain values in a wait's predicate");
    }
    std::function<bool()>* predicate;  // taken over by the routine that awaits it
};
struct WaitUntil : ConditionalWait {
    using ConditionalWait::ConditionalWait;
};
struct WaitWhile : ConditionalWait {
    using ConditionalWait::ConditionalWait;
};

class Routine;
struct RoutineState;

enum class WaitKind {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    FixedUpdate,
    Until,
    While,
    Child
};

class Routine {
public:
    struct promise_type {
        std::weak_ptr<RoutineState> state;
        WaitKind wait = WaitKind::None;
        double until = 0.0;       // time the wait ends (seconds waits)
        long long frame = 0;      // frame in which the wait began
        long long fixedStep = 0;  // physics step count when the wait began
        std::unique_ptr<std::function<bool()>> predicate;
        std::weak_ptr<RoutineState> child;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        // co_await on a routine: the inner one starts now, this one resumes
        // when it ends.
        struct ChildAwaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine child);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    std::coroutine_handle<promise_type> release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    std::coroutine_handle<promise_type> handle_;
};

// A running routine, as StartCoroutine returns it; tests false once ended.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
