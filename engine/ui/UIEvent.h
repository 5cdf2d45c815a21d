#pragma once
// A list of listeners that a UI control notifies (a button's onClick, a
// toggle's onValueChanged). Listeners added or removed while it notifies
// take effect from the next notification.

#include "engine/core/EventList.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = typename EventList<Args...>::Handler;

    // Returns an id for RemoveListener.
    int AddListener(Listener l) { return listeners_.Add(std::move(l)); }
    void RemoveListener(int id) { listeners_.Remove(id); }
    void RemoveAllListeners() { listeners_.Clear(); }
    int GetListenerCount() const { return static_cast<int>(listeners_.Count()); }
    void Invoke(Args... args) { listeners_.Invoke(args...); }

private:
    EventList<Args...> listeners_;
};

}  // namespace engine
