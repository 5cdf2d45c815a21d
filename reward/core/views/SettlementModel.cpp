/*
 * Holds the current settlement in static members and drives its popup, its double-reward request
 * and its reports. Show fills the state, opens the view, updates the score cache and reports the
 * receipt. ReqDouble later changes that same state when the server agrees, then updates the cache
 * and reports again. Reports are built from the stored data, so each one is sent after the data
 * has changed.
 */
#include "reward/core/views/SettlementModel.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/services/TrackModel.h"
#include "reward/core/views/RvView.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ViewModel.h"
#include "reward/core/views/ViewReport.h"

namespace Torvik::Bramble::RvSDK {
namespace {

namespace api = platform::reward_api;
using Platform::PlatformUtil;

// The initialiser is run for its side effect: it registers the reset hook while the file's statics
// are set up.
const bool registered = engine::Runtime::AddResetHook(&SettlementModel::ResetForTests);

const char* Marker(bool success) {
    return success ? PlatformUtil::kSuccessMarker : PlatformUtil::kFailMarker;
}

// The coin, code and double members of the reward reports.
Platform::TextMap RewardValues(const std::optional<KpDataCommon>& data, bool isDouble) {
    // The coin value is the user's balance, not the award. Without a balance the report still has
    // all three keys, with a coin of 0 and an empty code.
    const std::optional<KpUserCoin> coin = data ? data->userCoin : std::nullopt;
    return {{SettlementModel::kCoinKey, DoubleExtensions::ToCurrencyString(coin ? coin->coin : 0, true)},
            {SettlementModel::kCodeKey, coin ? coin->sysCode : std::string()},
            {SettlementModel::kDoubleKey, Marker(isDouble)}};
}

// The message of a failed request's text: a JSON object's message, else empty.
std::string FailMessage(const std::string& text) {
    // With exceptions turned off, malformed text parses to a discarded value, which is_object
    // rejects; a message that is not a string also ends as empty text.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const std::string key(api::kMessage);
    if (json.is_object() && json.contains(key) && json[key].is_string()) return json[key].get<std::string>();
    return {};
}

}  // namespace

void SettlementModel::Show(const std::optional<KpDataCommon>& postData, SceneType scene,
                           ListenerPtr listener) {
    // Returning before the first assignment keeps the previous settlement intact.
    if (!postData) {
        engine::Log::Warningf("SettlementModel: no data to settle for {}", SceneTypeName(scene));
        return;
    }
    isGetDoubleAward = false;
    data = postData;
    sceneType = scene;
    const auto& codes = FrameConst::gameCodeMap();
    if (const auto it = codes.find(scene); it != codes.end()) gameCode = it->second;
    // The data, scene and flag are set before the view opens, so code run by the opening sees this
    // settlement.
    SDKUIManager::Instance().ShowView(SceneType::Settlement, std::move(listener));
    if (data->userCoin) ScoreInfoSys::UpdateScore(data->userCoin->sysCode, data->userCoin->coin);
    ReportEvent_rewardReceive(false);
}

void SettlementModel::ReqDouble(Action success, FailAction fail) {
    if (!data) return;
    Platform::SDKGaming* host = Platform::SDKGaming::instance();
    if (!host) {
        engine::Log::Error("SettlementModel: no SDK host for the double reward");
        if (fail) fail({});
        return;
    }
    const std::string body = ViewModelBase::ReqParamOf(gameCode);
    // The callbacks are captured by value because the reply may come after this call has returned;
    // the settlement itself is static and is read as it stands at that moment.
    auto replied = [success, fail](const std::string& text) {
        const Platform::ReplyEnvelope envelope = Platform::ReplyEnvelope::Read(text);
        if (!envelope.ok) {
            engine::Log::Warningf("SettlementModel: the double reward was refused ({}): {}", envelope.code,
                                  envelope.message);
            if (fail) fail(envelope.message);
            return;
        }
        const auto reply = ReadRecord<KpDataDouble>(envelope.data, "KpDataDouble");
        // The data is tested again, since the setter or a reset can empty it between request and
        // reply.
        if (!reply || !data) {
            if (fail) fail({});
            return;
        }
        if (!data->award) data->award = KpAward{};
        // The reply's amount is added to the award, not put in its place: 50 held and 50 replied
        // give 100. A reply without an award leaves the amount as it was.
        if (reply->award) data->award->amount += reply->award->amount;
        // The button report counts a click as double only while this is 1, so clicks after the
        // doubling are reported as plain.
        data->award->doubles = 0;
        // The balance is replaced rather than added to; a reply without one empties it and leaves
        // the score cache alone.
        data->userCoin = reply->userCoin;
        if (data->userCoin) ScoreInfoSys::UpdateScore(data->userCoin->sysCode, data->userCoin->coin);
        isGetDoubleAward = true;
        ReportEvent_rewardReceive(true);
        if (success) success();
    };
    auto failed = [fail](const std::string& text) {
        engine::Log::Warningf("SettlementModel: the double reward request failed");
        if (fail) fail(FailMessage(text));
    };
    RewardRequest::PostText(
        FrameConst::ServerHost() + std::string(api::InService(api::kDoubleRewardPath, api::kGameService)),
        body, replied, failed);
}

void SettlementModel::ReportEvent_rewardReceive(bool isDouble) {
    ReportViewEvent(kRewardReceiveEvent, RewardValues(data, isDouble));
}

void SettlementModel::ReportEvent_rewardButtomClick(bool isNoThank) {
    if (isNoThank) {
        // A declined offer reports only the page, under the cancel event, with no reward values.
        ReportViewEvent(RvView::kCancelClickEvent, {{SDKReport::kPageKey, PageName(sceneType)}});
        return;
    }
    const bool doubles = data && data->award && data->award->doubles == 1;
    ReportViewEvent(kRewardButtonEvent, RewardValues(data, doubles));
}

void SettlementModel::ResetForTests() {
    data.reset();
    sceneType = SceneType::None;
    gameCode = GameCode::None;
    closeCallback.Clear();
    isGetDoubleAward = false;
}

}  // namespace Torvik::Bramble::RvSDK
