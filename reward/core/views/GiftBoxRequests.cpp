/*
 * Runs the start and the claim for the gift-box models, working on whichever model is passed in.
 * The start needs no server: it reads a built-in record chosen by the model's scene, fills the
 * model and may open its view. The claim posts to the server and replaces the model's data with
 * the reply. Both store the caller's callbacks in the model first, so every later exit can report
 * through it.
 */
#include "reward/core/views/GiftBoxRequests.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardBoxApi.h"
#include "reward/core/services/Configs.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/services/RvSDK.h"

namespace Torvik::Bramble::RvSDK::gift_box {
namespace {

namespace api = platform::reward_api;

}  // namespace

std::optional<KpData_Box> StartRecord(SceneType scene) {
    const auto& configs = Configs::AdGameCodeConfigs();
    const auto it = configs.find(scene);
    if (it == configs.end()) {
        engine::Log::Errorf("{}: no built-in start record", SceneTypeName(scene));
        return std::nullopt;
    }
    // Parsing with exceptions turned off returns a discarded value for bad text, which the next
    // check turns into nullopt.
    const auto json = nlohmann::json::parse(it->second, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Errorf("{}: the built-in start record is not JSON", SceneTypeName(scene));
        return std::nullopt;
    }
    return ReadRecord<KpData_Box>(json, "KpData_Box");
}

void ReqStar(ViewModelBase& model, ViewModelBase::Action success, ViewModelBase::Action fail,
             bool checkOffline) {
    model.SetReqCallBack(std::move(success), std::move(fail));
    // The model's `sceneType` must already be set, since it alone selects the record.
    const std::optional<KpData_Box> record = StartRecord(model.sceneType);
    if (!record) {
        model.ReqFailCallback();
        return;
    }
    // Done before the gates below, so the model holds the record's data even when the view does
    // not open.
    model.SetCommonData(record->ads, record->award, record->userCoin);
    if (checkOffline) {
        const double offline = RvSDK::GetOfflineTime();
        // A record without ads has no limits: both values become 0.
        const std::int32_t lockInterval = record->ads ? record->ads->lockInterval : 0;
        const std::int32_t countdown = record->ads ? record->ads->countdown : 0;
        // With a lockInterval of 300 and no countdown, 120 s offline stops here and 300 s goes on.
        // A countdown of 10 stops it however long the player was offline.
        if (offline < lockInterval || countdown != 0) {
            engine::Log::Infof("{}: offline {} s; it opens from {} s and with no countdown (now {})",
                               SceneTypeName(model.sceneType), offline, lockInterval, countdown);
            return;
        }
    }
    if (model.IsTimeToShow(record->config)) model.ShowView();
    model.ReqSuccessCallback();
}

void ReqFinished(ViewModelBase& model, const std::string& body, bool settle, ViewModelBase::Action success,
                 ViewModelBase::Action fail) {
    model.SetReqCallBack(std::move(success), std::move(fail));
    model.ShowLoading();
    // Checked only for presence; the post itself goes through RewardRequest. The loading view is
    // already open, so this exit has to hide it.
    Platform::SDKGaming* host = Platform::SDKGaming::instance();
    if (!host) {
        engine::Log::Errorf("{}: no SDK host for the claim", SceneTypeName(model.sceneType));
        model.HideLoading();
        model.ReqFailCallback();
        return;
    }
    // The model is captured by reference and must outlive the request; `settle` is copied.
    auto replied = [&model, settle](const std::string& text) {
        const Platform::ReplyEnvelope envelope = Platform::ReplyEnvelope::Read(text);
        std::optional<KpDataCommon> data;
        if (envelope.ok) data = ReadRecord<KpDataCommon>(envelope.data, "KpDataCommon");
        // Covers both a refusal and an accepted reply whose data cannot be read; the model's
        // earlier data stays untouched.
        if (!data) {
            engine::Log::Warningf("{}: the claim was refused ({})", SceneTypeName(model.sceneType),
                                  envelope.code);
            model.HideLoading();
            model.ReqFailCallback();
            return;
        }
        // Replaced before the settlement and the coin sync, so that both follow the claim's result
        // and not the start record.
        model.commonData = std::move(data);
        model.HideLoading();
        if (settle) {
            model.ShowSettlement();
            model.SyncCoin();
        }
        model.ReqSuccessCallback();
    };
    // Handles a request that brought no usable answer; unlike a refusal, there is no reply code to
    // log.
    auto failed = [&model](const std::string&) {
        engine::Log::Warningf("{}: the claim request failed", SceneTypeName(model.sceneType));
        model.HideLoading();
        model.ReqFailCallback();
    };
    RewardRequest::PostText(
        FrameConst::ServerHost() + std::string(api::InService(api::kBoxClaimPath, api::kGameService)), body,
        replied, failed);
}

}  // namespace Torvik::Bramble::RvSDK::gift_box
