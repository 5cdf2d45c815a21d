#pragma once
// Fills the SDK facade's hooks of the gift boxes, and the reward SDK's
// own (GiftBoxHooks).

namespace game {

void InstallBoxHooks();

}  // namespace game
