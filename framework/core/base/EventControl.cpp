/*
 * Records each registration as it goes to the bus, so that withdrawal can replay the list and
 * remove one equal handler per record, duplicates included.
 */
#include "framework/core/base/EventControl.h"

namespace Corvane {

void EventControl::RegisterEventMain(std::int32_t id, const EventDelegate& handler) {
    eventDataList.push_back(EventData{id, handler});
    EventMa::Register(id, handler);
}

void EventControl::UnRegisterEvent() {
    if (eventDataList.empty()) return;
    for (const EventData& data : eventDataList)
        if (data.handler) EventMa::UnregisterMain(data.id, data.handler);
    eventDataList.clear();
}

}  // namespace Corvane
