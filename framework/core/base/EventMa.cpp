#include "framework/core/base/EventMa.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Corvane {
namespace {

std::unordered_map<std::int32_t, std::vector<EventDelegate>>& EventMap() {
    static std::unordered_map<std::int32_t, std::vector<EventDelegate>> map;
    return map;
}

// Removes the last handler equal to `handler`.
void RemoveLast(std::vector<EventDelegate>& list, const EventDelegate& handler) {
    auto it = std::find(list.rbegin(), list.rend(), handler);
    if (it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace

void EventMa::Register(std::int32_t id, const EventDelegate& handler) {
    auto& map = EventMap();
    auto it = map.find(id);
    if (it == map.end()) {
        map.emplace(id, std::vector<EventDelegate>{handler});
        return;
    }
    auto& list = it->second;
    if (!list.empty() && list.front().Signature() != handler.Signature()) {
        engine::Log::Error("AddEvent == null, id is " + std::to_string(id));
        return;
    }
    list.push_back(handler);
}

void EventMa::UnregisterMain(std::int32_t id, const EventDelegate& handler) {
    auto& map = EventMap();
    auto it = map.find(id);
    if (it == map.end()) return;
    RemoveLast(it->second, handler);
}

void EventMa::Deliver(std::int32_t id, std::span<std::any> values) {
    auto& map = EventMap();
    auto it = map.find(id);
    if (it == map.end() || it->second.empty()) return;
    const std::vector<EventDelegate> snapshot = it->second;
    for (const EventDelegate& handler : snapshot) {
        if (!handler.HasLiveTarget()) {
            UnregisterMain(id, handler);
            engine::Log::Warning("gateList[i].Target == null, id is " + std::to_string(id));
            continue;
        }
        handler.Invoke(values);
    }
}

std::size_t EventMa::HandlerCount(std::int32_t id) {
    auto& map = EventMap();
    auto it = map.find(id);
    return it == map.end() ? 0 : it->second.size();
}

void EventMa::ResetForTests() {
    EventMap().clear();
}

}  // namespace Corvane
