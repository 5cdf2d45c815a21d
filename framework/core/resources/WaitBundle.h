#pragma once
// One wait of the routine host: timed (type 0) or conditional (type 1).

#include <cstdint>
#include <functional>

namespace Corvane {

struct WaitBundle {
    WaitBundle() = default;
    WaitBundle(std::int32_t uuid, std::function<void()> onCompleted, std::function<void()> onFailed,
               std::function<bool()> condition, float time)
        : uuid(uuid),
          onCompleted(std::move(onCompleted)),
          onFailed(std::move(onFailed)),
          condition(std::move(condition)),
          curTime(time),
          type(1) {}

    std::int32_t uuid = 0;
    std::function<void()> onCompleted;
    std::function<void()> onFailed;
    std::function<bool()> condition;
    float curTime = 0.0f;    // seconds left of a conditional wait
    float awaitTime = 0.0f;  // seconds left of a timed wait
    std::int32_t type = 0;
};

}  // namespace Corvane
