#pragma once
// The reward server's gift-box claim and double-reward requests, shared by
// the server and its clients. Both are POSTs under the game service whose
// body names the scene by its game code's value name: {"gameCode": "..."}.

#include <string_view>

#include "platform/web/RewardApi.h"

namespace platform::reward_api {

// Claims a gift box (or the scratch card) of the game code. Answers a
// KpDataCommon: the award booked, the balance after it and the scene's ads
// record (`currentLevel`: claims of the day, `levelMax`: claims a day).
inline constexpr std::string_view kBoxClaimPath = "/game/box/claim";
// Doubles the last award of the game code, once. Answers a KpDataDouble:
// the extra award and the balance after it. "Checkin" also asks for a
// watched video no rebate or double has paid (else kNothingDue).
inline constexpr std::string_view kDoubleRewardPath = "/game/award/double";

// Refusals of these requests (next to the codes of RewardApi.h).
enum BoxCode : int {
    kUnknownGameCode = 1101,  // no box (or no award to double) for that game code
    kBoxTooSoon = 1102,       // the box's interval since its last claim has not passed
    kBoxAtLimit = 1103,       // the day's claims of the box are used up
    kNothingToDouble = 1104,  // no award of the game code was claimed
    kAlreadyDoubled = 1105,   // the last award was doubled before
};

// The message of kAlreadyDoubled, which the settlement view compares.
inline constexpr std::string_view kAlreadyDoubledMessage = "already doubled";

}  // namespace platform::reward_api
