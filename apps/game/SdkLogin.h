#pragma once
// The game's start of the SDK layer: the SDK host in the scene (which
// installs the desktop device side) and the login through the bridge, its
// outcome logged without secrets.

#include <functional>

namespace game_app {

// Creates the SDK host; logs in once the first scene is loaded (in the game
// scene when its start-up asks); `loggedIn` hears the outcome once.
void StartSdk(std::function<void(bool ok)> loggedIn);
// Has the SDK host open the debug console when it starts (the login
// settings' switch, for this run only).
void OpenLogAtStart();
// Puts the SDK test panel on an object of its own that survives scene loads.
void OpenTestPanel();
// The login call itself; `success` or `fail` follows `loggedIn`.
void LogIn(std::function<void(bool ok)> loggedIn, std::function<void()> success = {},
           std::function<void()> fail = {});

}  // namespace game_app
