/*
 * Turns the values of two scene enums into text by using each value as an index into a fixed
 * table. Both lookups go through one bounds-checked helper, so a value outside its table gives an
 * empty view instead of a read past the end. The tables have static storage, so a returned view
 * stays valid after the call and nothing is allocated.
 */
#include <array>

#include "reward/core/views/ExtendsSceneType.h"
#include "reward/core/views/SceneCommonType.h"

namespace Torvik::Bramble::RvSDK {
namespace {

// N is deduced from the table passed in, so the bound follows the table's length without a
// separate constant.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
    // The sign is tested before the cast to an unsigned index. In a table of 13 names, 12 gives
    // the last name, while 13 and -1 give an empty view.
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)]
                                                             : std::string_view{};
}

}  // namespace

std::string_view SceneCommonTypeName(SceneCommonType type) {
    // Position is the enum value: 0 is Withdraw, 4 is RewardView, 12 is Withdraw_IDR. A name put
    // in the middle shifts every later one, so the order must match the enum. Too many names for
    // the stated size fail to compile, but too few leave empty entries at the end without an
    // error.
    static constexpr std::array<std::string_view, 13> names{"Withdraw",
                                                            "CreditCard",
                                                            "GuideView",
                                                            "RateView",
                                                            "RewardView",
                                                            "Withdraw_BRL",
                                                            "GuideView_FriendRebate",
                                                            "GuideView_PointsMall",
                                                            "GuideView_IntegralWall",
                                                            "Withdraw_THB",
                                                            "Withdraw_RUB",
                                                            "Withdraw_NGN",
                                                            "Withdraw_IDR"};
    return NameAt(names, static_cast<int>(type));
}

std::string_view ExtendsSceneTypeName(ExtendsSceneType type) {
    // The same positional rule holds here, from None at 0 to NewcomerWelfareTask at 25. Related
    // pages are not always adjacent: IntegralWall is 18 but IntegralWallHome is 23, after the
    // BonusPool entries. Value 0 gives the text None, which differs from the empty view of a value
    // out of range.
    static constexpr std::array<std::string_view, 26> names{"None",
                                                            "InviteTask",
                                                            "DailyTask",
                                                            "DailyTaskGuide",
                                                            "NoviceTask",
                                                            "NoviceTaskReward",
                                                            "WithdrawPage",
                                                            "WithdrawRecord",
                                                            "LuckyDrawPhone",
                                                            "LuckyDrawPhoneRule",
                                                            "FriendRebate",
                                                            "FriendRebateRule",
                                                            "FriendRebateRank",
                                                            "FriendRebateRecord",
                                                            "PointsMall",
                                                            "ConfirmInformation",
                                                            "PointsMallRecord",
                                                            "PointsMallRule",
                                                            "IntegralWall",
                                                            "IntegralWallRule",
                                                            "BonusPool",
                                                            "BonusPoolRecord",
                                                            "BonusPoolRule",
                                                            "IntegralWallHome",
                                                            "NewcomerWelfare",
                                                            "NewcomerWelfareTask"};
    return NameAt(names, static_cast<int>(type));
}

}  // namespace Torvik::Bramble::RvSDK
