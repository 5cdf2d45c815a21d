#pragma once
// The server's codes of the reward scenes. Request bodies carry a code by
// its value name (with the double underscore), not by its number.

#include <string_view>

namespace Torvik::Bramble::RvSDK {

enum class GameCode : int {
    None = 0,
    Checkin = 1,
    LuckyWheel = 2,
    LuckyScratch = 3,
    Slot = 4,
    Openbox__offline = 5,
    Openbox__bubble = 6,
    Openbox__popup = 7,
    Openbox__float = 8,
    Balance = 9,
    Achievement = 10
};

// The value name; empty for a value outside the enumeration.
std::string_view GameCodeName(GameCode code);

}  // namespace Torvik::Bramble::RvSDK
