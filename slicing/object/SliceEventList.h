#pragma once
// The ordered listeners of one event. A raise walks the list as it stood
// at its start, so listeners may add and remove others while it runs.

#include <cstddef>
#include <string_view>

#include "engine/core/EventList.h"

namespace slicing {

namespace detail {
void LogNullListener(std::string_view event);
}

template <class Listener>
class SliceEventList {
public:
    explicit SliceEventList(std::string_view name) : name_(name) {}

    // The same listener may be added more than once; an empty one is refused.
    void Add(const Listener& listener) {
        if (!listener) {
            detail::LogNullListener(name_);
            return;
        }
        list_.Add(listener);
    }
    // Takes out the last occurrence; a listener that is not there changes nothing.
    void Remove(const Listener& listener) {
        list_.RemoveLastIf([&](const auto& entry) { return entry.handler == listener; });
    }
    void Clear() { list_.Clear(); }

    bool HasListeners() const { return !list_.Empty(); }
    std::size_t Count() const { return list_.Count(); }
    // Calls visit(listener) for each listener of the list as it stands now.
    template <class Visit>
    void ForEach(Visit visit) const {
        list_.ForEach(visit);
    }

private:
    std::string_view name_;
    engine::HandlerList<Listener> list_;
};

}  // namespace slicing
