/*
 * Defines the event names that the extensions report, as compile-time string constants grouped by
 * feature. A macro derives each string from its identifier, so the two cannot drift apart.
 * SDKExtendsReportEvent also gathers its names in kAll for code that needs to walk them, while
 * SDKExtendsReportAFEvent holds the attribution channel's name separately. Adding an event to the
 * first class takes three edits: the macro line, the entry in kAll and the array's size.
 */
#pragma once
// The extensions' report event names. Each constant's name is its value,
// letter case included.

#include <array>
#include <string_view>

namespace Torvik::Bramble::RvSDKExtends {

// The # operator turns the argument into a string literal, so SLICE_EXTENDS_EVENT(invite_click)
// declares a constant invite_click with the value "invite_click". Renaming a constant therefore
// changes the name that is sent, and correcting the case of Points_Mall_GO_click would do the
// same. The semicolon is part of the macro, which is why the uses below have none. The macro is
// needed by both classes and is undefined after the second, so it does not reach files that
// include this header.
#define SLICE_EXTENDS_EVENT(name) static constexpr const char* name = #name;

// The names are static members, used without an object, as in SDKExtendsReportEvent::invite_click.
// The size of kAll is written by hand: 4 invitation, 5 daily task, 4 withdrawal, 5 novice task, 7
// friend prize, 2 leaderboard, 5 lucky draw, 6 friend rebate, 15 points mall, 8 offer wall and 2
// bonus pool names make 63. One entry too many fails to compile, but one too few compiles and
// leaves an empty name at the end, so size and list must change together.
class SDKExtendsReportEvent {
public:
    // Invitation
    SLICE_EXTENDS_EVENT(invite_entrance_click)
    SLICE_EXTENDS_EVENT(invite_entrance_show)
    SLICE_EXTENDS_EVENT(invite_page_show)
    SLICE_EXTENDS_EVENT(invite_click)
    // Daily tasks
    SLICE_EXTENDS_EVENT(daily_task_entrance_show)
    SLICE_EXTENDS_EVENT(daily_task_page_show)
    SLICE_EXTENDS_EVENT(daily_task_withdraw_click)
    SLICE_EXTENDS_EVENT(daily_task_entrance_click)
    SLICE_EXTENDS_EVENT(daily_task_click_claim)
    // Withdrawal
    SLICE_EXTENDS_EVENT(email_send)
    SLICE_EXTENDS_EVENT(withdraw_success)
    SLICE_EXTENDS_EVENT(withdraw_record_click)
    SLICE_EXTENDS_EVENT(withdraw_record_page_show)
    // Novice tasks
    SLICE_EXTENDS_EVENT(novice_task_page_show)
    SLICE_EXTENDS_EVENT(novice_task_page_show_fail)
    SLICE_EXTENDS_EVENT(novice_task_withdraw_click)
    SLICE_EXTENDS_EVENT(novice_task_withdraw_close)
    SLICE_EXTENDS_EVENT(novice_task_withdraw_success)
    // Friend prize
    SLICE_EXTENDS_EVENT(friend_prize_entrance_click)
    SLICE_EXTENDS_EVENT(friend_prize_entrance_show)
    SLICE_EXTENDS_EVENT(friend_prize_withdraw_success)
    SLICE_EXTENDS_EVENT(friend_prize_invited_click)
    SLICE_EXTENDS_EVENT(friend_prize_page_show)
    SLICE_EXTENDS_EVENT(friend_prize_withdraw_click)
    SLICE_EXTENDS_EVENT(friend_prize_rule_click)
    // Ad leaderboard
    SLICE_EXTENDS_EVENT(ad_leaderboard_click)
    SLICE_EXTENDS_EVENT(ad_leaderboard_page_show)
    // Lucky draw
    SLICE_EXTENDS_EVENT(lucky_draw_entrance_show)
    SLICE_EXTENDS_EVENT(lucky_draw_entrance_click)
    SLICE_EXTENDS_EVENT(lucky_draw_page_show)
    SLICE_EXTENDS_EVENT(lucky_draw_task_claim)
    SLICE_EXTENDS_EVENT(lucky_draw_click)
    // Friend rebate
    SLICE_EXTENDS_EVENT(friend_rebate_entrance_click)
    SLICE_EXTENDS_EVENT(friend_rebate_entrance_show)
    SLICE_EXTENDS_EVENT(friend_rebate_rule_click)
    SLICE_EXTENDS_EVENT(friend_rebate_rank_click)
    SLICE_EXTENDS_EVENT(friend_rebate_record_click)
    SLICE_EXTENDS_EVENT(friend_rebate_record_show)
    // Points mall
    SLICE_EXTENDS_EVENT(Points_Mall_entrance_click)
    SLICE_EXTENDS_EVENT(Points_Mall_entrance_show)
    SLICE_EXTENDS_EVENT(Points_Mall_claim_click)
    SLICE_EXTENDS_EVENT(Points_Mall_claim_success)
    SLICE_EXTENDS_EVENT(Points_Mall_record_click)
    SLICE_EXTENDS_EVENT(Points_Mall_record_page_show)
    SLICE_EXTENDS_EVENT(Points_Mall_rule_click)
    SLICE_EXTENDS_EVENT(Points_Mall_rule_page_show)
    SLICE_EXTENDS_EVENT(Points_Mall_money_click)
    SLICE_EXTENDS_EVENT(Points_Mall_giftcard_click)
    SLICE_EXTENDS_EVENT(Points_Mall_goods_click)
    SLICE_EXTENDS_EVENT(Points_Mall_clockin_click)
    SLICE_EXTENDS_EVENT(Points_Mall_GO_click)
    SLICE_EXTENDS_EVENT(Points_Mall_information_page_show)
    SLICE_EXTENDS_EVENT(Points_Mall_information_click)
    // Offer wall
    SLICE_EXTENDS_EVENT(Integral_Wall_entrance_click)
    SLICE_EXTENDS_EVENT(Integral_Wall_entrance_show)
    SLICE_EXTENDS_EVENT(Integral_Wall_item_click)
    SLICE_EXTENDS_EVENT(Integral_Wall_item_claim)
    SLICE_EXTENDS_EVENT(Integral_Wall_Other_show)
    SLICE_EXTENDS_EVENT(Integral_Wall_Other_click)
    SLICE_EXTENDS_EVENT(Integral_Wall_home_show)
    SLICE_EXTENDS_EVENT(Integral_Wall_home_click)
    // Bonus pool
    SLICE_EXTENDS_EVENT(bonus_pool_entrance_show)
    SLICE_EXTENDS_EVENT(bonus_pool_entrance_click)

    // Every name, in the order above.
    static constexpr std::array<std::string_view, 63> kAll{
        invite_entrance_click,
        invite_entrance_show,
        invite_page_show,
        invite_click,
        daily_task_entrance_show,
        daily_task_page_show,
        daily_task_withdraw_click,
        daily_task_entrance_click,
        daily_task_click_claim,
        email_send,
        withdraw_success,
        withdraw_record_click,
        withdraw_record_page_show,
        novice_task_page_show,
        novice_task_page_show_fail,
        novice_task_withdraw_click,
        novice_task_withdraw_close,
        novice_task_withdraw_success,
        friend_prize_entrance_click,
        friend_prize_entrance_show,
        friend_prize_withdraw_success,
        friend_prize_invited_click,
        friend_prize_page_show,
        friend_prize_withdraw_click,
        friend_prize_rule_click,
        ad_leaderboard_click,
        ad_leaderboard_page_show,
        lucky_draw_entrance_show,
        lucky_draw_entrance_click,
        lucky_draw_page_show,
        lucky_draw_task_claim,
        lucky_draw_click,
        friend_rebate_entrance_click,
        friend_rebate_entrance_show,
        friend_rebate_rule_click,
        friend_rebate_rank_click,
        friend_rebate_record_click,
        friend_rebate_record_show,
        Points_Mall_entrance_click,
        Points_Mall_entrance_show,
        Points_Mall_claim_click,
        Points_Mall_claim_success,
        Points_Mall_record_click,
        Points_Mall_record_page_show,
        Points_Mall_rule_click,
        Points_Mall_rule_page_show,
        Points_Mall_money_click,
        Points_Mall_giftcard_click,
        Points_Mall_goods_click,
        Points_Mall_clockin_click,
        Points_Mall_GO_click,
        Points_Mall_information_page_show,
        Points_Mall_information_click,
        Integral_Wall_entrance_click,
        Integral_Wall_entrance_show,
        Integral_Wall_item_click,
        Integral_Wall_item_claim,
        Integral_Wall_Other_show,
        Integral_Wall_Other_click,
        Integral_Wall_home_show,
        Integral_Wall_home_click,
        bonus_pool_entrance_show,
        bonus_pool_entrance_click,
    };
};

// The attribution channel's one event: the novice task's withdrawal.
class SDKExtendsReportAFEvent {
public:
    // Has the same identifier and text as the constant in SDKExtendsReportEvent; the class scope
    // keeps the two apart, so the qualifier at the call tells which channel's list is meant. kAll
    // does not draw on this class.
    SLICE_EXTENDS_EVENT(novice_task_withdraw_success)
};

#undef SLICE_EXTENDS_EVENT

}  // namespace Torvik::Bramble::RvSDKExtends
