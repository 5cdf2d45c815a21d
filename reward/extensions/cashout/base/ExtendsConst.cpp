/*
 * Maps each extension scene that has a page to the name its reports carry. PageName looks the
 * scene up in one shared table and answers an empty string when it is absent, which
 * ExtendsPageReport::Send takes as the sign to send nothing.
 */
#include "reward/extensions/cashout/base/ExtendsConst.h"

namespace Torvik::Bramble::RvSDKExtends {

const std::map<RvSDK::ExtendsSceneType, std::string>& ExtendsConst::gameStaticMap() {
    using enum RvSDK::ExtendsSceneType;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A new scene needs a row here before its page reports are sent.
    static const std::map<RvSDK::ExtendsSceneType, std::string> map{
        {InviteTask, "invite_task_page"},
        {DailyTask, "daily_task_page"},
        {DailyTaskGuide, "daily_task_guide_page"},
        {NoviceTask, "novice_task_page"},
        {NoviceTaskReward, "novice_task_reward_page"},
        {WithdrawPage, "withdraw_page"},
        {WithdrawRecord, "withdraw_record_page"},
        {LuckyDrawPhone, "lucky_draw_page"},
        {LuckyDrawPhoneRule, "lucky_draw_rule_page"},
        {FriendRebate, "friend_rebate_page"},
        {FriendRebateRule, "friend_rebate_rule_page"},
        {FriendRebateRank, "friend_rebate_rank_page"},
        {FriendRebateRecord, "friend_rebate_record_page"},
        {PointsMall, "points_mall_page"},
        {ConfirmInformation, "confirm_information_page"},
        {PointsMallRecord, "points_mall_record_page"},
        {PointsMallRule, "points_mall_rule_page"},
        {IntegralWall, "integral_wall_page"},
        {IntegralWallRule, "integral_wall_rule_page"},
        {BonusPool, "bonus_pool_page"},
        {BonusPoolRecord, "bonus_pool_record_page"},
        {BonusPoolRule, "bonus_pool_rule_page"},
        {IntegralWallHome, "integral_wall_home_page"},
        {NewcomerWelfare, "newcomer_welfare_page"},
        {NewcomerWelfareTask, "newcomer_welfare_task_page"},
    };
    return map;
}

std::string ExtendsConst::PageName(RvSDK::ExtendsSceneType scene) {
    // A lookup by find leaves the constant table unchanged: WithdrawPage gives "withdraw_page",
    // None gives an empty string.
    const auto& pages = gameStaticMap();
    const auto it = pages.find(scene);
    return it == pages.end() ? std::string() : it->second;
}

}  // namespace Torvik::Bramble::RvSDKExtends
