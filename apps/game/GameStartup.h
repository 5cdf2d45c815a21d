#pragma once
// The game's composition root: every seam that a lower layer leaves to a
// higher one is filled here, once, before the first scene loads. The game
// scene's own links follow when it loads, and once its start-up is done
// the seam check (Seams.h) names every seam still unset.

#include <functional>

namespace game_app {

// Installs the desktop device side and fills the process-wide seams;
// running it again changes nothing.
void InstallSeams();
// Links each game scene as it loads and runs the seam check after its
// start-up; logs in once the first scene is loaded (in the game scene when
// its start-up asks). `loggedIn` hears the outcome once; `playable`, when
// set, hears once the frame in which the first level comes up (that frame
// still renders).
void LinkScenes(std::function<void(bool ok)> loggedIn, std::function<void()> playable = {});
// InstallSeams, the SDK host and LinkScenes: the program's start-up.
void StartGame(std::function<void(bool ok)> loggedIn, std::function<void()> playable = {});

}  // namespace game_app
