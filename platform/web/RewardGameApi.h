#pragma once
// The reward server's reward games (the sign-in calendar first): a start
// request that answers the game's record and a finish request that claims
// its award. Shared by the server and its clients; header-only. Paths are
// whole: the game service's path comes first.

#include <string_view>

#include "platform/web/RewardApi.h"

namespace platform::reward_api {

// POST {gameCode}. For "Checkin" answers a KpData_Sign: the common parts
// (award: that of the day the calendar stands on, doubles 0; userCoin: the
// balance of its coin system; ads) and config {currentDay, checkedToday,
// awards: seven, in day order}.
inline constexpr std::string_view kGameStartPath = "/game/start";
// POST {gameCode}. For "Checkin" claims today's award once and answers a
// KpData_Sign whose award is what was paid (doubles 1: the settlement's
// double after a watched video, kDoubleRewardPath) and userCoin the balance
// after it; config as the start's, with checkedToday 1.
inline constexpr std::string_view kGameFinishPath = "/game/finish";

// The game code of the sign-in calendar.
inline constexpr std::string_view kCheckinGameCode = "Checkin";

// Refusals of these requests (next to the codes of RewardApi.h).
enum GameRefusal : int {
    kAlreadySigned = 1201,  // today's (UTC) sign-in award was claimed before
};

}  // namespace platform::reward_api
