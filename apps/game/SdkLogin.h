#pragma once
// The game's start of the SDK layer: the SDK host in the scene (which
// installs the desktop device side) and the login through the bridge, its
// outcome logged without secrets.

#include <functional>

namespace game_app {

// Creates the SDK host, then logs in; `loggedIn` hears the outcome once.
void StartSdk(std::function<void(bool ok)> loggedIn);
// The login call itself.
void LogIn(std::function<void(bool ok)> loggedIn);

}  // namespace game_app
