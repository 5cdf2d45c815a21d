#pragma once
// Opens the game's screens by name through the UI manager and tells
// whether one is on screen. A screen that cannot be made is logged, not
// thrown, so a level flow keeps running without it.

#include <string>

namespace game {

class ScreenSwitch {
public:
    // Shows and refreshes the screen; false (logged) when it cannot be made.
    static bool Show(const std::string& uiName);
    // The screen is held and active.
    static bool IsOpen(const std::string& uiName);
};

}  // namespace game
