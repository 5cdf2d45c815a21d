/*
 * Fills the facade's reward hooks with calls into the reward SDK's models, turning SDK types into
 * the facade's own. Callers of the hooks thus see plain numbers, optionals and listeners.
 * InstallRewardHooks must run again after the facade's ResetForTests, which replaces the hook set.
 */
#include "game/sdk/FacadeRewardHooks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/sdk/GameSdkFacade.h"
#include "reward/core/views/AchievementModel.h"
#include "reward/core/views/AdRebateModel.h"
#include "reward/core/views/RateGuideModel.h"
#include "reward/core/views/ScratchCardModel.h"

namespace game {
namespace {

namespace RvSDK = Torvik::Bramble::RvSDK;

// The achievement's level of ads and its number of score steps.
GameSdkFacade::AchieveData AchieveDataOf(const RvSDK::KpData_Achievement& data) {
    GameSdkFacade::AchieveData out;
    // Either part may be absent; its field then keeps the default of AchieveData.
    if (data.ads) out.level = data.ads->currentLevel;
    if (data.config) out.steps = static_cast<std::int32_t>(data.config->scores.size());
    return out;
}

}  // namespace

void InstallRewardHooks() {
    auto& hooks = GameSdkFacade::hooks;
    hooks.adRebateReqFinished = [](std::function<void(double coin, double bonus)> answer) {
        RvSDK::AdRebateModel::ReqFinished([answer = std::move(answer)](const RvSDK::AdRebateInfo& info) {
            // Calling an empty std::function throws, so each answer is tested first.
            if (answer) answer(info.addCoin, info.addBonus);
        });
    };
    // A failure answers with nullopt, which a caller can tell apart from a reached level of 0. The
    // answer is copied into both callbacks, since either one may be the one to run.
    hooks.achievementReachReward = [](std::function<void(std::optional<std::int32_t> step)> answer) {
        RvSDK::AchievementModel::Instance().ReachReward(
            true,
            [answer](const RvSDK::KpData_Achievement& data) {
                if (answer) answer(AchieveDataOf(data).level);
            },
            [answer](const std::string&) {
                if (answer) answer(std::nullopt);
            });
    };
    hooks.achievementGetData = [](std::function<void(std::optional<GameSdkFacade::AchieveData>)> answer) {
        RvSDK::AchievementModel::Instance().GetData(
            false,
            [answer](const RvSDK::KpData_Achievement& data) {
                if (answer) answer(AchieveDataOf(data));
            },
            [answer](const std::string&) {
                if (answer) answer(std::nullopt);
            });
    };
    hooks.scratchCardShow = [](GameSdkFacade::ListenerPtr listener) {
        RvSDK::ScratchCardModel::Instance().Show(std::move(listener));
    };
    hooks.rateGuideOpen = [] { RvSDK::RateGuideModel::OpenRateGuide(); };
}

}  // namespace game
