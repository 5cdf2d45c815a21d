#pragma once
// Fills the game SDK facade's hooks of the ad rebate, the achievement, the
// scratch card and the rating prompt.

namespace game {

void InstallRewardHooks();

}  // namespace game
