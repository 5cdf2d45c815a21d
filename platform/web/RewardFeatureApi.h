#pragma once
// The reward server's feature endpoints: the ad ledger and its rebate, the
// achievement and the scratch card. Shared by the server and its clients;
// header-only. Paths are whole: the game service's path comes first.

#include <string_view>

#include "platform/web/RewardApi.h"

namespace platform::reward_api {

// A rewarded video watched to its end. POST {placement, report}, where the
// report is the ad network's own verification of the view (AdWatchSignature.h);
// answers {watched}. Counted once per transaction id, up to the server's daily cap.
inline constexpr std::string_view kAdWatchedPath = "/game/ad/watched";
inline constexpr std::string_view kAdReport = "report";
inline constexpr std::string_view kAdReportDeviceId = "deviceId";
inline constexpr std::string_view kAdReportPlacement = "placement";
inline constexpr std::string_view kAdReportTransactionId = "transactionId";
inline constexpr std::string_view kAdReportTimestamp = "timestamp";  // decimal seconds since 1970 UTC
inline constexpr std::string_view kAdReportSignature = "signature";
// The ad network's signing key: one line in an owner-only file beside the
// server's signing secret, made by the server on first use. Only the ad side
// reads it, never the reward client.
inline constexpr std::string_view kAdNetworkKeyFileName = "ad-network-key";
// The rebate of a watched video no rebate or double has paid (a double of
// kDoubleRewardPath spends a video as a rebate does). GET (no query),
// with a header signed at most kRebateHeaderMaxAge seconds ago; answers
// {addCoin, coins, addBonus, bonus}.
inline constexpr std::string_view kAdRebatePath = "/game/ad/rebate";
inline constexpr long long kRebateHeaderMaxAge = 300;
inline constexpr std::string_view kRebateAddCoin = "addCoin";
inline constexpr std::string_view kRebateCoins = "coins";
inline constexpr std::string_view kRebateAddBonus = "addBonus";
inline constexpr std::string_view kRebateBonus = "bonus";

// The achievement: POST {gameCode: "Achievement"} to either path. Data
// answers a KpData_Achievement of the next step; reach claims that step,
// due once per watched video, and answers it claimed. Its double is
// kDoubleRewardPath's, paid by a watched video like every double.
inline constexpr std::string_view kAchievementDataPath = "/game/achievement/data";
inline constexpr std::string_view kAchievementReachPath = "/game/achievement/reach";

// The rating prompt, under the common service: POST (body null); code 0
// opens it.
inline constexpr std::string_view kRatePromptPath = "/common/rate";

// Nothing is due: no watched video left, no open card.
inline constexpr int kNothingDue = 1010;

}  // namespace platform::reward_api
