#pragma once
// One finger on the screen, in pixels with the origin at the bottom left.

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;  // 0..9, the lowest free id when the finger went down
    Vector2 position{0.0f};
    Vector2 rawPosition{0.0f};    // where the finger went down
    Vector2 deltaPosition{0.0f};  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace engine
