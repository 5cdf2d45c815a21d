/*
 * Keeps one handler list per id in a single map that registration, removal and delivery share.
 * Delivery walks a snapshot of the list, checks that each target still lives and drops the entries
 * whose target is gone.
 */
#include "framework/core/base/EventMa.h"

#include "engine/core/EventList.h"
#include "engine/core/Log.h"

namespace Corvane {
namespace {

using Handlers = engine::HandlerList<EventDelegate>;

std::unordered_map<std::int32_t, Handlers>& EventMap() {
    static std::unordered_map<std::int32_t, Handlers> map;
    return map;
}

}  // namespace

void EventMa::Register(std::int32_t id, const EventDelegate& handler) {
    Handlers& list = EventMap()[id];
    const auto current = list.Snapshot();
    // The first handler in the list fixes the parameter types of the id: after one taking an int,
    // one taking a string is logged and refused. An emptied list accepts a new signature.
    if (!current->empty() && current->front()->handler.Signature() != handler.Signature()) {
        engine::Log::Error("AddEvent == null, id is " + std::to_string(id));
        return;
    }
    list.Add(handler);
}

void EventMa::UnregisterMain(std::int32_t id, const EventDelegate& handler) {
    auto& map = EventMap();
    auto it = map.find(id);
    if (it == map.end()) return;
    it->second.RemoveLastIf([&](const Handlers::Entry& e) { return e.handler == handler; });
}

void EventMa::Deliver(std::int32_t id, std::span<std::any> values) {
    auto& map = EventMap();
    auto it = map.find(id);
    if (it == map.end()) return;
    // A handler may register a new id and so rehash the map; a reference to the list survives
    // that, an iterator would not.
    Handlers& list = it->second;
    const auto snapshot = list.Snapshot();
    for (const auto& entry : *snapshot) {
        if (!entry->handler.HasLiveTarget()) {
            list.Remove(entry->id);
            engine::Log::Warning("gateList[i].Target == null, id is " + std::to_string(id));
            continue;
        }
        entry->handler.Invoke(values);
    }
}

std::size_t EventMa::HandlerCount(std::int32_t id) {
    auto& map = EventMap();
    auto it = map.find(id);
    return it == map.end() ? 0 : it->second.Count();
}

void EventMa::ResetForTests() {
    EventMap().clear();
}

}  // namespace Corvane
