#pragma once
// One event handler: a callable bound to the object it was registered for.
// Two delegates are equal when they have the same target and the same
// function (member function pointer, free function pointer, or the closure
// type of a lambda), so a delegate made anew from the same object and
// function equals one made earlier.

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"

namespace Corvane {

// A handler called with values that do not match its parameters.
class EventArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

template <class... A>
struct EventSignature {};

class EventDelegate {
public:
    EventDelegate() = default;

    // A member function of a scene object or component (weakly held).
    template <class T, class... A>
    requires std::is_base_of_v<engine::Object, T>
    static EventDelegate Method(T* target, void (T::*fn)(A...)) {
        EventDelegate d = Make<A...>([target, fn](A... a) { (target->*fn)(std::forward<A>(a)...); });
        d.SetObjectTarget(target);
        d.SetFunctionKey(fn);
        return d;
    }
    // A member function of a shared object (weakly held).
    template <class T, class... A>
    static EventDelegate Method(const std::shared_ptr<T>& target, void (T::*fn)(A...)) {
        T* raw = target.get();
        EventDelegate d = Make<A...>([raw, fn](A... a) { (raw->*fn)(std::forward<A>(a)...); });
        d.SetSharedTarget(target);
        d.SetFunctionKey(fn);
        return d;
    }
    // A lambda or function object on behalf of a scene object or component.
    template <class T, class F>
    requires std::is_base_of_v<engine::Object, T>
    static EventDelegate Bind(T* target, F fn) {
        EventDelegate d = FromCallable(std::move(fn), &F::operator());
        d.SetObjectTarget(target);
        d.function_ = typeid(F);
        return d;
    }
    // A lambda or function object on behalf of a shared object.
    template <class T, class F>
    static EventDelegate Bind(const std::shared_ptr<T>& target, F fn) {
        EventDelegate d = FromCallable(std::move(fn), &F::operator());
        d.SetSharedTarget(target);
        d.function_ = typeid(F);
        return d;
    }
    // A free function: it has no target, so the bus drops it at delivery.
    template <class... A>
    static EventDelegate Free(void (*fn)(A...)) {
        EventDelegate d = Make<A...>([fn](A... a) { fn(std::forward<A>(a)...); });
        d.SetFunctionKey(fn);
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(invoke_); }
    bool operator==(const EventDelegate& o) const;

    // The parameter list, for the bus's check of one kind per id.
    std::type_index Signature() const { return signature_; }
    std::size_t ParameterCount() const { return parameterCount_; }
    // Whether the target still lives (false for a delegate without one).
    bool HasLiveTarget() const;
    // Calls the handler; EventArgumentError when the values do not match.
    void Invoke(std::span<std::any> args) const;

private:
    using Invoker = std::function<void(std::span<std::any>)>;

    template <class... A, class F>
    static EventDelegate Make(F call) {
        EventDelegate d;
        d.signature_ = typeid(EventSignature<std::decay_t<A>...>);
        d.parameterCount_ = sizeof...(A);
        d.invoke_ = [call = std::move(call)](std::span<std::any> args) {
            if (args.size() != sizeof...(A))
                throw EventArgumentError("handler takes " + std::to_string(sizeof...(A)) +
                                         " arguments, notified with " + std::to_string(args.size()));
            CallWith<A...>(call, args, std::index_sequence_for<A...>{});
        };
        return d;
    }

    template <class... A, class F, std::size_t... I>
    static void CallWith(const F& call, [[maybe_unused]] std::span<std::any> args,
                         std::index_sequence<I...>) {
        [[maybe_unused]] std::tuple<std::decay_t<A>*...> values{std::any_cast<std::decay_t<A>>(&args[I])...};
        if (((std::get<I>(values) == nullptr) || ... || false))
            throw EventArgumentError("handler argument types do not match the notified values");
        call(static_cast<A>(*std::get<I>(values))...);
    }

    template <class F, class C, class... A>
    static EventDelegate FromCallable(F fn, void (C::*)(A...) const) {
        return Make<A...>([fn = std::move(fn)](A... a) { fn(std::forward<A>(a)...); });
    }
    template <class F, class C, class... A>
    static EventDelegate FromCallable(F fn, void (C::*)(A...)) {
        return Make<A...>([fn = std::move(fn)](A... a) mutable { fn(std::forward<A>(a)...); });
    }

    void SetObjectTarget(engine::Object* target);
    template <class T>
    void SetSharedTarget(const std::shared_ptr<T>& target) {
        shared_ = target;
        targetKey_ = target.get();
        hasTarget_ = target != nullptr;
    }
    template <class P>
    void SetFunctionKey(P fn) {
        static_assert(sizeof(P) <= sizeof(functionBytes_));
        std::memcpy(functionBytes_.data(), &fn, sizeof(P));
        function_ = typeid(P);
    }

    Invoker invoke_;
    std::type_index signature_ = typeid(void);
    std::size_t parameterCount_ = 0;
    std::weak_ptr<engine::Object> object_;  // engine targets
    std::weak_ptr<void> shared_;            // other targets
    const void* targetKey_ = nullptr;
    bool hasTarget_ = false;
    std::type_index function_ = typeid(void);
    std::array<unsigned char, 16> functionBytes_{};
};

}  // namespace Corvane
