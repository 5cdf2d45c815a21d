#pragma once
// The colours of head-up display names.

#include "engine/math/Math.h"

namespace Corvane {

struct HUDDefine {
    static constexpr engine::Color COLOR_HUDNAME00{0, 0, 0, 1};
    static constexpr engine::Color COLOR_HUDNAME01{0, 0, 0, 1};
    static constexpr engine::Color COLOR_HUDNAME02{0, 0, 0, 1};
};

}  // namespace Corvane
