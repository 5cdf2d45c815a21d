/*
 * Sends the achievement requests through one shared helper that handles the loading view, the
 * reply code and the reading of the record. Plain reads go straight to the caller, while the claim
 * and the doubling first pass the returned balance to the coin system. Doubling takes the earlier
 * claim's record from the caller and merges the reply into it, so it belongs after a claim. No
 * request state is kept in the model; what a reply needs travels in its closures.
 */
#include "reward/core/views/AchievementModel.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "platform/web/RecordReader.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/views/SDKUIManager.h"

namespace Torvik::Bramble::RvSDK {
namespace {

namespace api = platform::reward_api;

// Reads the reply data as T and hands it to `done`; a code other than 0, an
// unreadable record or a failed request end in `fail` after the loading
// view is hidden; on success `done` runs before it is hidden.
template <class T>
// Posts `body` to the game service's `path` (the part after the service).
void Request(bool showLoading, std::string_view path, const std::string& body,
             std::function<void(const T&)> done, AchievementModel::Fail fail) {
    if (showLoading) SDKUIManager::Instance().ShowView(SceneType::Loading);
    // Does nothing when the loading view was not requested, so a quiet request cannot close a
    // loading view that something else opened.
    auto hide = [showLoading] {
        if (showLoading) SDKUIManager::Instance().HideView(SceneType::Loading);
    };
    // The one way out for a refusal, an unreadable record and a failed request alike. It holds a
    // copy of `fail`, and the view is hidden first so that `fail` runs without it.
    auto failed = [hide, fail](const std::string& error) {
        hide();
        if (fail) fail(error);
    };
    RewardRequest::Post(
        FrameConst::ServerHost() + std::string(path), body,
        [done = std::move(done), hide, failed, path](const Platform::ReplyEnvelope& reply) {
            if (!reply.ok) {
                engine::Log::Warningf("AchievementModel {}: refused with {}", path, reply.code);
                failed(reply.message);
                return;
            }
            // A reply code of success is not enough: data that does not read as T ends in `fail`,
            // and `done` never sees a partial record.
            const std::optional<T> record = ReadRecord<T>(reply.data, "AchievementModel");
            if (!record) {
                failed("unreadable reply");
                return;
            }
            if (done) done(*record);
            hide();
        },
        failed);
}

// A reply without a balance leaves the coin system's score as it was.
void Sync(const std::optional<KpUserCoin>& userCoin) {
    if (userCoin) ScoreInfoSys::UpdateScore(userCoin->sysCode, userCoin->coin);
}

}  // namespace

// Created on first use and never deleted, so it stays usable while other static objects are
// destroyed at exit.
AchievementModel& AchievementModel::Instance() {
    static AchievementModel* instance = new AchievementModel();
    return *instance;
}

void AchievementModel::GetData(bool showLoading, Success success, Fail fail) {
    Request<KpData_Achievement>(showLoading, api::InService(api::kAchievementDataPath, api::kGameService),
                                kReqBody, std::move(success), std::move(fail));
}

void AchievementModel::ReachReward(bool showLoading, Success success, Fail fail) {
    Request<KpData_Achievement>(
        showLoading, api::InService(api::kAchievementReachPath, api::kGameService), kReqBody,
        [success = std::move(success)](const KpData_Achievement& data) {
            // The coin system is updated before the caller hears of the claim, so a callback that
            // reads the score finds it already passed on.
            Sync(data.userCoin);
            if (success) success(data);
        },
        std::move(fail));
}

void AchievementModel::DoubleReward(bool showLoading, KpData_Achievement data, Success success, Fail fail) {
    Request<KpDataDouble>(
        showLoading, api::InService(api::kDoubleRewardPath, api::kGameService), kDoubleBody,
        [data = std::move(data), success = std::move(success)](const KpDataDouble& reply) mutable {
            // The reply's award is added to the one already held, so a missing one is created
            // first. An earlier amount of 50 and a reply of 50 give 100; a reply without an award
            // leaves 50.
            if (!data.award) data.award = KpAward{};
            if (reply.award) data.award->amount += reply.award->amount;
            data.award->doubles = 0;
            // The balance is replaced, not added like the award, since the score handed to the
            // coin system is a total.
            data.userCoin = reply.userCoin;
            Sync(data.userCoin);
            if (success) success(data);
        },
        std::move(fail));
}

void AchievementModel::AdSuccess() {
    SDKReport::AchievementAdSuccess();
}

void AchievementModel::AdShow() {
    SDKReport::AchievementAdShow();
}

void AchievementModel::AdFailed() {
    SDKReport::AchievementAdFailed();
}

void AchievementModel::AdClick() {
    SDKReport::AchievementAdClick();
}

}  // namespace Torvik::Bramble::RvSDK
