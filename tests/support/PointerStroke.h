#pragma once
// A scripted knife stroke with the mouse: move to the start, press, move to
// the end, release, running the caller's frame step after each.

#include <functional>

#include "engine/input/InputSystem.h"
#include "engine/math/Math.h"

namespace test_support {

// `from` and `to` in screen pixels; `afterRelease` steps follow the release.
inline void MouseStroke(engine::Vector2 from, engine::Vector2 to, const std::function<void()>& step,
                        int afterRelease = 2) {
    engine::InputSystem::InjectMousePosition(from);
    step();
    engine::InputSystem::InjectMouseButton(0, true);
    step();
    engine::InputSystem::InjectMousePosition(to);
    step();
    engine::InputSystem::InjectMouseButton(0, false);
    for (int i = 0; i < afterRelease; ++i) step();
}

}  // namespace test_support
