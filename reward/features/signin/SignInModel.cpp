/*
 * Requests the sign-in calendar, decides whether it is shown and claims today's award. Show makes
 * its entry checks and calls ReqStar, whose reply is stored in config, the state that the view
 * draws from. ReqFinished posts the claim, marks today as checked in config and opens the
 * settlement. Both store their callbacks before posting and run either the success or the failure
 * one for each outcome. The reply handlers reach the model through Instance(), so they capture
 * nothing.
 */
#include "reward/features/signin/SignInModel.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/web/RecordReader.h"
#include "platform/web/RewardGameApi.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/services/RvSDK.h"

namespace Torvik::Bramble::RvSDK {
namespace {

namespace api = platform::reward_api;

std::string GameUrl(std::string_view endpoint) {
    return FrameConst::ServerHost() + std::string(endpoint);
}

// A code-0 reply read as the calendar's record; nullopt (logged) for a
// refusal, a record that does not read, or no calendar where one is needed.
std::optional<KpData_Sign> ReadSign(const Platform::ReplyEnvelope& reply, const char* what,
                                    bool needsConfig) {
    if (!reply.ok) {
        engine::Log::Warningf("SignInModel: the {} was refused with code {} \"{}\"", what, reply.code,
                              reply.message);
        return std::nullopt;
    }
    auto sign = ReadRecord<KpData_Sign>(reply.data, what);
    // Only the calendar request needs the config, as its handler dereferences it; a claim's reply
    // may come without one.
    if (sign && needsConfig && !sign->config) {
        engine::Log::Errorf("SignInModel: the {} reply holds no calendar", what);
        return std::nullopt;
    }
    return sign;
}

}  // namespace

void SignInModel::Show(ListenerPtr newListener) {
    Show(true, std::move(newListener));
}

void SignInModel::AutoShow(ListenerPtr newListener) {
    Show(true, std::move(newListener));
}

void SignInModel::Show(bool isLimitShow, ListenerPtr newListener) {
    // Returning before anything is assigned keeps the current listener and isAutoShow, so a second
    // call cannot take over a calendar that is already on screen.
    if (ViewIsShow(SceneType::SignIn) || !RvSDK::SceneEntrance(SceneType::SignIn)) return;
    listener = std::move(newListener);
    sceneType = SceneType::SignIn;
    isAutoShow = isLimitShow;
    ReqStar(nullptr, nullptr);
}

void SignInModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    // An automatic show loads silently, yet each reply path calls HideLoading without testing the
    // mode.
    if (!isAutoShow) ShowLoading();
    RewardRequest::Post(
        GameUrl(api::InService(api::kGameStartPath, api::kGameService)), GetReqParam(),
        [](const Platform::ReplyEnvelope& reply) {
            SignInModel& model = Instance();
            auto sign = ReadSign(reply, "calendar request", true);
            if (!sign) {
                model.HideLoading();
                // A reply that was accepted but did not read carries no refusal to pass on, so it
                // gets a fixed text.
                model.Fail(reply.ok ? std::string("unreadable calendar") : reply.message);
                model.ReqFailCallback();
                return;
            }
            model.SetCommonData(sign->ads, sign->award, sign->userCoin);
            // Replaced before the decision below, because IsUpLimit reads config, as does the view
            // when it draws.
            model.config = std::move(*sign->config);
            model.HideLoading();
            if (model.isAutoShow && model.IsUpLimit())
                engine::Log::Info(kUpLimitLog);
            else
                model.ShowView();
            // Runs even if the calendar stays shut: the request itself succeeded.
            model.ReqSuccessCallback();
        },
        [](const std::string& error) {
            SignInModel& model = Instance();
            model.HideLoading();
            model.Fail(error);
            model.ReqFailCallback();
        });
}

void SignInModel::ReqFinished(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RewardRequest::Post(
        GameUrl(api::InService(api::kGameFinishPath, api::kGameService)), GetReqParam(),
        [](const Platform::ReplyEnvelope& reply) {
            SignInModel& model = Instance();
            const auto sign = ReadSign(reply, "claim", false);
            if (!sign) {
                model.ReqFailCallback();
                return;
            }
            // The claim never moves the calendar; the next calendar request does.
            model.SetCommonData(sign->ads, sign->award, sign->userCoin);
            // Marked locally, since the claim's reply need not hold a calendar. It has to precede
            // the success callback, from which the view redraws.
            model.config.checkedToday = 1;
            model.ShowSettlement();
            model.SyncCoin();
            model.ReqSuccessCallback();
        },
        [](const std::string&) { Instance().ReqFailCallback(); });
}

bool SignInModel::IsUpLimit() {
    // currentDay counts from 0, so the last open day is 6. Day 6 unclaimed gives false, day 7
    // gives true, and a claimed today gives true on any day.
    return config.checkedToday == 1 || config.currentDay > kDays - 1;
}

std::optional<std::string> SignInModel::GetSignCheckDay() {
    // The zero-based index as text, so the first day is "0".
    return std::to_string(config.currentDay);
}

void SignInModel::InstallHooks() {
    // The instance is looked up when the hook runs, and the calendar opened this way has no
    // listener.
    RvSDK::signInAutoShow = [] { Instance().AutoShow(nullptr); };
}

}  // namespace Torvik::Bramble::RvSDK
