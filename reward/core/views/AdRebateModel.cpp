/*
 * Asks the server for the ad rebate, times the request and turns the reply into an AdRebateInfo. A
 * refused or failed request still reaches the caller, with all amounts at zero. Where coins were
 * added, the new balances are published after the caller's callback has run.
 */
#include "reward/core/views/AdRebateModel.h"

#include <chrono>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "platform/web/ExtendsUserData.h"
#include "platform/web/RewardFeatureApi.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/HeaderUtils.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/services/SDKReport.h"

namespace Torvik::Bramble::RvSDK {
namespace {

namespace api = platform::reward_api;

// A number member of `data`, 0 when absent or not a number.
double Number(const nlohmann::json& data, std::string_view key) {
    // The end check comes first because `find` gives no value to inspect for an absent key. A
    // number sent as text, such as "5", also reads as 0.
    const auto it = data.find(key);
    return it != data.end() && it->is_number() ? it->get<double>() : 0.0;
}

}  // namespace

void AdRebateModel::ReqFinished(std::function<void(const AdRebateInfo&)> finish) {
    // Has to come before the request is sent, so that the request goes out with the renewed
    // header.
    HeaderUtils::ChangeHeader();
    // A steady clock keeps the measured duration right when the system time is changed during the
    // request.
    const auto start = std::chrono::steady_clock::now();
    auto answer = [finish](const AdRebateInfo& info) {
        if (finish) finish(info);
    };
    RewardRequest::Get(
        FrameConst::ServerHost() + std::string(api::InService(api::kAdRebatePath, api::kGameService)),
        [answer, start](const Platform::ReplyEnvelope& reply) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            AdRebateInfo info;
            if (!reply.ok) {
                engine::Log::Warningf("AdRebateModel: no rebate (code {})", reply.code);
                SDKReport::TrackAdRebate(seconds, false);
                answer(info);
                return;
            }
            SDKReport::TrackAdRebate(seconds, true);
            // `find` and `contains` are meant for objects here; any other data leaves the zeros in
            // place, and the caller is still answered.
            if (reply.data.is_object()) {
                info.addCoin = Number(reply.data, api::kRebateAddCoin);
                info.coins = Number(reply.data, api::kRebateCoins);
                // The two bonus values are read as a pair: without the added bonus, the bonus
                // total is not read either.
                if (reply.data.contains(api::kRebateAddBonus)) {
                    info.addBonus = Number(reply.data, api::kRebateAddBonus);
                    info.bonus = Number(reply.data, api::kRebateBonus);
                }
            }
            answer(info);
            // Tests the coins added, not the total: an addCoin of 0 with coins at 120 publishes
            // nothing.
            if (info.addCoin > 0) Platform::ExtendsUserData::UpdateScore(info.coins, info.bonus);
        },
        [answer](const std::string& error) {
            engine::Log::Warningf("AdRebateModel: the rebate request failed: {}", error);
            answer(AdRebateInfo{});
        });
}

}  // namespace Torvik::Bramble::RvSDK
