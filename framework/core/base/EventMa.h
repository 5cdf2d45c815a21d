#pragma once
// The framework's process-wide event bus: handlers registered under an
// integer id are called in registration order by Notify. Main thread only;
// delivery is re-entrant (handlers may register, unregister and notify).

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/core/base/EventDelegate.h"

namespace Corvane {

// A handler kind whose one parameter is the array of argument values;
// declared beside the bus, which does not use it.
using EventHandler = std::function<void(std::vector<std::any>&)>;

class EventMa {
public:
    static void Register(std::int32_t id, const EventDelegate& handler);
    template <class T, class... A>
    static void Register(std::int32_t id, T* target, void (T::*fn)(A...)) {
        Register(id, EventDelegate::Method(target, fn));
    }

    static void Unregister(std::int32_t id, const EventDelegate& handler) { UnregisterMain(id, handler); }
    template <class T, class... A>
    static void Unregister(std::int32_t id, T* target, void (T::*fn)(A...)) {
        UnregisterMain(id, EventDelegate::Method(target, fn));
    }
    static void UnregisterMain(std::int32_t id, const EventDelegate& handler);

    // Calls every handler of the id with the values, in order. A handler whose
    // values do not match fails with EventArgumentError, which reaches the
    // caller; the handlers after it are not called.
    template <class... Args>
    static void Notify(std::int32_t id, Args&&... args) {
        std::array<std::any, sizeof...(Args)> values{ToAny(std::forward<Args>(args))...};
        Deliver(id, std::span<std::any>(values.data(), values.size()));
    }

    // Handlers of an id (for inspection).
    static std::size_t HandlerCount(std::int32_t id);
    // Drops every registration (test support).
    static void ResetForTests();

private:
    static void Deliver(std::int32_t id, std::span<std::any> values);

    template <class V>
    static std::any ToAny(V&& v) {
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
            return std::any(std::string(v));
        else
            return std::any(D(std::forward<V>(v)));
    }
};

}  // namespace Corvane
