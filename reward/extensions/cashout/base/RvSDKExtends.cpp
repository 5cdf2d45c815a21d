/*
 * Decides from the login's scene flags whether an extension page may open, and forwards the
 * loading view calls to RvSDKCommon. Scenes of one feature share one flag, so a feature's pages
 * open and close together.
 */
#include "reward/extensions/cashout/base/RvSDKExtends.h"

#include <optional>
#include <string>

#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/SDKGaming.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/views/RvSDKCommon.h"

namespace Torvik::Bramble::RvSDKExtends {
namespace {

// The native side answers the default payload when the device has no id.
bool HasAdId() {
    // An id counts only if it is present, not empty and not the default payload; comparing against
    // the payload keeps that answer from passing as a real id.
    const std::optional<std::string> id = Platform::PlatformUtil::GetInstance().GetAdId();
    return id && !id->empty() && *id != Platform::SDKGaming::kDefaultPayload;
}

}  // namespace

// Only a flag of exactly 1 opens a scene; 0 or 2 keeps it shut.
bool RvSDKExtends::SceneEntrance(ExtendsSceneType type) {
    const auto& login = RvSDK::FrameConst::loginInfo();
    if (!login) return false;
    const RvSDK::GameScenesMap& flags = login->configDto.gameScenesMap;
    using enum RvSDK::ExtendsSceneType;
    switch (type) {
        case InviteTask:
            return flags.invitation == 1;
        case NoviceTask:
            return flags.new_user_envelope == 1;
        case WithdrawPage:
        case PointsMall:
        case ConfirmInformation:
        case PointsMallRecord:
        case PointsMallRule:
            // The withdraw page hangs on the same flag as the points mall, so neither can be
            // switched on alone.
            return flags.ad_rebate == 1;
        case LuckyDrawPhone:
        case LuckyDrawPhoneRule:
            return flags.lucky_draw == 1;
        case FriendRebate:
        case FriendRebateRule:
        case FriendRebateRank:
        case FriendRebateRecord:
            return flags.invitation_ad_rebate == 1;
        case IntegralWall:
        case IntegralWallRule:
        case IntegralWallHome:
            // Both conditions must hold: coin_wall at 1 without an id still gives false.
            return HasAdId() && flags.coin_wall == 1;
        case BonusPool:
        case BonusPoolRecord:
        case BonusPoolRule:
            return flags.bonus_pool == 1;
        case NewcomerWelfare:
        case NewcomerWelfareTask:
            return flags.newcomer_task == 1;
        default:
            return false;  // None, NoviceTaskReward, WithdrawRecord, the daily tasks
    }
}

void RvSDKExtends::ShowLoading() {
    RvSDK::RvSDKCommon::ShowLoading();
}

void RvSDKExtends::HideLoading() {
    RvSDK::RvSDKCommon::HideLoading();
}

}  // namespace Torvik::Bramble::RvSDKExtends
