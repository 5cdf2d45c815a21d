/*
 * Gives the enumerators of four enumerations their names as text, each function looking its value
 * up in a table of its own. The enumerator's number is the index, so a table must list its names
 * in numeric order without gaps. NameAt does the range check for all four and answers an unknown
 * value with an empty view. The names are string literals, so a returned view stays valid for the
 * whole run.
 */
#include <array>

#include "reward/core/services/ExtendsSceneType.h"
#include "reward/core/services/GameCode.h"
#include "reward/core/services/SceneCommonType.h"
#include "reward/core/services/SceneType.h"

namespace Torvik::Bramble::RvSDK {
namespace {

// N is taken from the table, so the bound follows its size. The sign is tested before the cast, as
// -1 turned into size_t would become a huge index and operator[] does not check. The fallback view
// has a null data(), so a caller must not pass that on as a C string.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
    return value >= 0 && value < static_cast<int>(N) ? names[static_cast<std::size_t>(value)]
                                                     : std::string_view{};
}

}  // namespace

std::string_view SceneTypeName(SceneType type) {
    // The size is written out: a surplus name fails to compile, but a missing one leaves an empty
    // view at the end without any error. A new enumerator needs both its name and a larger count.
    static constexpr std::array<std::string_view, 16> names{
        "None",    "FloatBox",  "BubbleBox",   "PopupBox",   "OfflineBox", "SignIn",
        "Slot",    "Turntable", "ScratchCard", "Loading",    "Toast",      "Settlement",
        "Balance", "Log",       "AdLoad",      "Achievement"};
    return NameAt(names, static_cast<int>(type));
}

std::string_view GameCodeName(GameCode code) {
    // The numbering is separate from SceneType's: "Slot" is index 4 here and 6 in the table above,
    // so a number from one enumeration must not be looked up in the other.
    static constexpr std::array<std::string_view, 11> names{
        "None",           "Checkin",          "LuckyWheel",      "LuckyScratch",
        "Slot",           "Openbox__offline", "Openbox__bubble", "Openbox__popup",
        "Openbox__float", "Balance",          "Achievement"};
    return NameAt(names, static_cast<int>(code));
}

std::string_view SceneCommonTypeName(SceneCommonType type) {
    // Index 0 is a real page here, "Withdraw", where the other tables start with "None"; a zero
    // value therefore does not read as unset. The currency variants stand apart from it, from
    // index 5 for "Withdraw_BRL" to 12 for "Withdraw_IDR".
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
    // Covers ExtendsSceneType's values 0 to 25: 25 gives "NewcomerWelfareTask" and 26 an empty
    // view. An enumerator inserted in the middle needs its name at the same place, or the later
    // values would all get a neighbour's name.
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
