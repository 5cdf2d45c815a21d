#pragma once
// A per-object list of bus registrations that can all be withdrawn at once.

#include <cstdint>
#include <vector>

#include "framework/core/base/EventMa.h"

namespace Corvane {

// One registration.
struct EventData {
    std::int32_t id = 0;
    EventDelegate handler;
};

class EventControl {
public:
    void RegisterEvent(std::int32_t id, const EventDelegate& handler) { RegisterEventMain(id, handler); }
    template <class T, class... A>
    void RegisterEvent(std::int32_t id, T* target, void (T::*fn)(A...)) {
        RegisterEventMain(id, EventDelegate::Method(target, fn));
    }
    void RegisterEventMain(std::int32_t id, const EventDelegate& handler);
    // Withdraws every registration of the list and empties it.
    void UnRegisterEvent();

    std::vector<EventData> eventDataList;
};

}  // namespace Corvane
