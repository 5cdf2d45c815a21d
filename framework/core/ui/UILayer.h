#pragma once
// The four drawing layers of the layered UI manager.

#include <cstdint>

namespace Corvane {

enum class UILayer : std::int32_t { Background = 0, Default = 1, Popup = 2, Top = 3 };

}  // namespace Corvane
