#pragma once
// The game's login through the bridge, its outcome logged without secrets,
// and the run's switches of the SDK layer.

#include <functional>

namespace game_app {

// Has the SDK host open the debug console when it starts (the login
// settings' switch, for this run only).
void OpenLogAtStart();
// Puts the SDK test panel on an object of its own that survives scene loads.
void OpenTestPanel();
// The login call itself; `success` or `fail` follows `loggedIn`.
void LogIn(std::function<void(bool ok)> loggedIn, std::function<void()> success = {},
           std::function<void()> fail = {});

}  // namespace game_app
