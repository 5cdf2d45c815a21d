#pragma once
// The extension pages of the reward layer.

#include <string_view>

namespace Torvik::Bramble::RvSDK {

enum class ExtendsSceneType : int {
    None = 0,
    InviteTask = 1,
    DailyTask = 2,
    DailyTaskGuide = 3,
    NoviceTask = 4,
    NoviceTaskReward = 5,
    WithdrawPage = 6,
    WithdrawRecord = 7,
    LuckyDrawPhone = 8,
    LuckyDrawPhoneRule = 9,
    FriendRebate = 10,
    FriendRebateRule = 11,
    FriendRebateRank = 12,
    FriendRebateRecord = 13,
    PointsMall = 14,
    ConfirmInformation = 15,
    PointsMallRecord = 16,
    PointsMallRule = 17,
    IntegralWall = 18,
    IntegralWallRule = 19,
    BonusPool = 20,
    BonusPoolRecord = 21,
    BonusPoolRule = 22,
    IntegralWallHome = 23,
    NewcomerWelfare = 24,
    NewcomerWelfareTask = 25
};

// The value name; empty for a value outside the enumeration.
std::string_view ExtendsSceneTypeName(ExtendsSceneType type);

}  // namespace Torvik::Bramble::RvSDK
