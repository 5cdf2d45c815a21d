#pragma once
// The event of player key input: the keys concerned.

#include <vector>

#include "engine/input/KeyCode.h"
#include "framework/core/base/BaseEventArgs.h"

namespace Corvane {

class PlayerInputEventArgs : public EventArgs<PlayerInputEventArgs> {
public:
    std::vector<engine::KeyCode> KeyCode;
};

}  // namespace Corvane
