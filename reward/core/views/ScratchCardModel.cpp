/*
 * Runs one scratch card from deal to payout. Show records the listener and scene that later steps
 * read, then the start step fills commonData from a built-in record and opens the view. The claim
 * step posts the scene's game code, replaces commonData with the reply's card and passes it on to
 * settlement and balance. Each request stores its callbacks first and ends by running the success
 * or the fail one.
 */
#include "reward/core/views/ScratchCardModel.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "platform/web/RecordReader.h"
#include "platform/web/RewardBoxApi.h"
#include "platform/web/RewardFeatureApi.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/views/GiftBoxRequests.h"

namespace Torvik::Bramble::RvSDK {
namespace {

namespace api = platform::reward_api;

// Reads a code-0 reply as T; nullopt (logged) for any other outcome.
template <class T>
std::optional<T> Read(const Platform::ReplyEnvelope& reply, const char* what) {
    if (!reply.ok) {
        engine::Log::Warningf("ScratchCardModel: {} refused with {}", what, reply.code);
        return std::nullopt;
    }
    return ReadRecord<T>(reply.data, what);
}

}  // namespace

void ScratchCardModel::Show(ListenerPtr newListener) {
    // Both gates come before any assignment, so a refused call leaves the listener of an already
    // open card in place.
    if (ViewIsShow(SceneType::ScratchCard) || !RvSDK::SceneEntrance(SceneType::ScratchCard)) return;
    listener = std::move(newListener);
    sceneType = SceneType::ScratchCard;
    ReqStar(nullptr, nullptr);
}

void ScratchCardModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    // The card's start record is built in; the server pays the card on the box-claim path.
    const auto card = gift_box::StartRecord(SceneType::ScratchCard);
    if (!card) {
        ReqFailCallback();
        return;
    }
    // ShowView tests the play limit on commonData, so the record has to be stored first.
    SetCommonData(card->ads, card->award, card->userCoin);
    ShowView();
    ReqSuccessCallback();
}

void ScratchCardModel::ReqFinished(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RewardRequest::Post(
        FrameConst::ServerHost() + std::string(api::InService(api::kBoxClaimPath, api::kGameService)),
        GetReqParam(),
        [this](const Platform::ReplyEnvelope& reply) {
            // A refused reply and an unreadable record both arrive here as nullopt; commonData
            // then still holds the start record's card.
            const auto card = Read<KpData_ScratchCard>(reply, "claim");
            if (!card) {
                ReqFailCallback();
                return;
            }
            // ShowSettlement and SyncCoin both read commonData, so the claimed card must replace
            // the dealt one before either runs.
            SetCommonData(card->ads, card->award, card->userCoin);
            ShowSettlement();
            SyncCoin();
            ReqSuccessCallback();
        },
        [this](const std::string&) { ReqFailCallback(); });
}

}  // namespace Torvik::Bramble::RvSDK
