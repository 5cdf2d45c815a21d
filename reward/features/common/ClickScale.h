#pragma once
// The press scale of the game's custom button (`isOpenClickScale`), a type
// the reward layer cannot name: set through the button's declared settings.

#include "engine/ui/Button.h"

namespace Torvik::Bramble::RvSDK {

// Switches the press scale on; false (and a warning naming `owner`) when
// the button has no such setting.
bool OpenClickScale(engine::Button& button, const char* owner);

}  // namespace Torvik::Bramble::RvSDK
