#pragma once
// The common pages of the reward layer.

#include <string_view>

namespace Torvik::Bramble::RvSDK {

enum class SceneCommonType : int {
    Withdraw = 0,
    CreditCard = 1,
    GuideView = 2,
    RateView = 3,
    RewardView = 4,
    Withdraw_BRL = 5,
    GuideView_FriendRebate = 6,
    GuideView_PointsMall = 7,
    GuideView_IntegralWall = 8,
    Withdraw_THB = 9,
    Withdraw_RUB = 10,
    Withdraw_NGN = 11,
    Withdraw_IDR = 12
};

// The value name; empty for a value outside the enumeration.
std::string_view SceneCommonTypeName(SceneCommonType type);

}  // namespace Torvik::Bramble::RvSDK
