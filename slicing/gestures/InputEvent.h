#pragma once
// One timed event of a pointer script: press, release, move towards a
// target or jump to a position.

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"

namespace slicing {

class InputEvent {
public:
    enum class EventType : std::int32_t { None = 0, Press = 1, Release = 2, Move = 3, SetPosition = 4 };

    EventType eventType = EventType::None;
    // Target of Move and SetPosition.
    engine::Vector2 position{0.0f};
    // Seconds (real time) the event lasts before the next one may start.
    float time = 0.0f;

    InputEvent() = default;
    InputEvent(EventType type, engine::Vector2 target, float seconds)
        : eventType(type), position(target), time(seconds) {}
};

using InputEventPtr = std::shared_ptr<InputEvent>;

}  // namespace slicing
