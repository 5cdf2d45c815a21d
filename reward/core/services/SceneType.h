#pragma once
// The reward scenes. Value names double as ad placements and banner
// entrance names.

#include <string_view>

namespace Torvik::Bramble::RvSDK {

enum class SceneType : int {
    None = 0,
    FloatBox = 1,
    BubbleBox = 2,
    PopupBox = 3,
    OfflineBox = 4,
    SignIn = 5,
    Slot = 6,
    Turntable = 7,
    ScratchCard = 8,
    Loading = 9,
    Toast = 10,
    Settlement = 11,
    Balance = 12,
    Log = 13,
    AdLoad = 14,
    Achievement = 15
};

// The value name; empty for a value outside the enumeration.
std::string_view SceneTypeName(SceneType type);

}  // namespace Torvik::Bramble::RvSDK
