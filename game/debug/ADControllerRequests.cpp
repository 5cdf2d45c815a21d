// The SDK test panel's requests to the reward server: balances, scores,
// reports, withdrawal tests and the country change.

#include "game/debug/ADController.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/sdk/GameSdkFacade.h"
#include "game/sdk/HookCall.h"
#include "platform/web/ExtendsUserData.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardAccountApi.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/ScoreSysModel.h"
#include "reward/core/services/TrackModel.h"
#include "reward/core/services/WithdrawModel.h"

namespace game {
namespace {

namespace RvSDK = Torvik::Bramble::RvSDK;
namespace Platform = Torvik::Bramble::Platform;
namespace api = platform::reward_api;

constexpr HookCall Call{"ADController"};

// The sysCode of entry `index` of the coin systems; none (after an error
// line) when the settings hold fewer entries.
std::optional<std::string> SysCode(std::size_t index) {
    const auto config = RvSDK::SDKConfig::Instance();
    if (!config || config->currencyConfig.size() <= index) {
        engine::Log::Errorf("ADController: no coin system at index {}", index);
        return std::nullopt;
    }
    return config->currencyConfig[index].sysCode;
}

// Posts `body` to `url` on the SDK host; a non-zero code or a failure logs
// `prefix` with the message or the error, a zero code `okLine` when given.
void PostTest(const std::string& url, const std::string& body, const char* prefix,
              const char* okLine = nullptr) {
    RvSDK::RewardRequest::Post(
        url, body,
        [prefix, okLine](const Platform::ReplyEnvelope& reply) {
            if (!reply.ok)
                engine::Log::Warningf("{}{}", prefix, reply.message);
            else if (okLine)
                engine::Log::Info(okLine);
        },
        [prefix](const std::string& error) { engine::Log::Warningf("{}{}", prefix, error); });
}

}  // namespace

void ADController::Withdraw(std::int32_t configIndex) {
    if (configIndex == kWithdrawPageIndex) {
        Call(hooks.withdrawPageShow, "withdrawPageShow", kWithdrawPageLevel);
        return;
    }
    if (!RvSDK::RvSDK::SceneEntrance(RvSDK::SceneType::Balance)) return;
    if (configIndex < 0) {
        engine::Log::Errorf("ADController: no coin system at index {}", configIndex);
        return;
    }
    const auto sysCode = SysCode(static_cast<std::size_t>(configIndex));
    if (!sysCode) return;
    withdrawTest(*sysCode);
    RvSDK::WithdrawModel::OpenWithdraw(*sysCode, [](const std::string&) {});
}

void ADController::withdrawTest(const std::string& sysCode) {
    constexpr std::string_view path = api::InService(api::kWithdrawTestPath, api::kPayService);
    PostTest(RvSDK::FrameConst::PayServerHost() + std::string(path),
             nlohmann::json{{api::kWithdrawTestMember, {{api::kSysCode, sysCode}}}}.dump(),
             "ADController: withdraw test: ");
}

void ADController::withdrawAccountTest() {
    constexpr std::string_view path = api::InService(api::kWithdrawAccountTestPath, api::kPayService);
    PostTest(RvSDK::FrameConst::PayServerHost() + std::string(path),
             nlohmann::json{{api::kWithdrawAccountMember, "test"}}.dump(),
             "ADController: withdraw account test: ");
}

void ADController::UploadTransformInfo() {
    constexpr std::string_view path = api::InService(api::kUploadTransformPath, api::kAccountService);
    const nlohmann::ordered_json info = {
        {"source", "panel"}, {"x", "0"}, {"y", "0"}, {"scale", "1"}, {"rotation", "0"}};
    PostTest(RvSDK::FrameConst::AccountServerHost() + std::string(path),
             "{\"" + std::string(api::kUploadTransformData) +
                 "\":" + nlohmann::json{{api::kUploadTransformInfo, info.dump()}}.dump() + "}",
             "ADController: transform upload: ", "ADController: transform uploaded");
}

void ADController::ChangeCountryCode() {
    GameSdkFacade::Instance().ChangeCountryCode(pendingCountryCode,
                                                [panel = engine::Handle<ADController>(this)](bool changed) {
                                                    if (changed && panel) panel->SDKInit();
                                                });
}

void ADController::ReportUserProfile() {
    RvSDK::TrackModel::ReportUserProfile(
        {{kProfileKey, kProfileValue}}, [] { engine::Log::Info("ADController: user profile reported"); },
        [] { engine::Log::Warning("ADController: user profile report failed"); });
}

void ADController::ReportEvent() {
    RvSDK::TrackModel::ReportEvent(
        kEventName, {{kEventName, kEventValue}}, [] { engine::Log::Info("ADController: event reported"); },
        [] { engine::Log::Warning("ADController: event report failed"); });
}

void ADController::AddGameLevel() {
    Platform::ExtendsUserData::AddNewcomerWelfareData(Platform::NewcomerWelfareTaskType::Game_level, 1);
}

void ADController::GetUserCoinInfo() {
    const auto first = SysCode(0), second = SysCode(1);
    if (!first || !second) return;
    const engine::Handle<ADController> panel(this);
    RvSDK::ScoreSysModel::GetUserCoinInfo(
        *first,
        [panel](const RvSDK::SceneAdSdkCoinModel& coin) {
            if (panel) panel->coinTxt = RvSDK::DoubleExtensions::ToCurrencyString(coin.coin, true);
        },
        [] {});
    RvSDK::ScoreSysModel::GetUserCoinInfo(
        *second,
        [panel](const RvSDK::SceneAdSdkCoinModel& coin) {
            if (panel) panel->cashTxt = RvSDK::DoubleExtensions::ToCurrencyString(coin.coin, true);
        },
        [] {});
}

void ADController::GetUserCoinInfoSysCode() {
    const auto sysCode = SysCode(0);
    if (!sysCode) return;
    RvSDK::ScoreSysModel::GetUserCoinInfoSysCode(
        *sysCode, kAddCoinCode,
        [](const std::string& reply) { engine::Log::Infof("ADController: coin info by code: {}", reply); },
        [] {});
}

void ADController::GenerateCoinSysCode() {
    const auto sysCode = SysCode(0);
    if (!sysCode) return;
    RvSDK::ScoreSysModel::GenerateCoinSysCode(
        *sysCode, [](const RvSDK::SceneAdSdkCoinConfig&) {}, [] {});
}

void ADController::GetCoinConfigList() {
    RvSDK::ScoreSysModel::GetCoinConfigList(
        [](const std::vector<RvSDK::SceneAdSdkCoinConfig>& configs) {
            for (const auto& config : configs)
                engine::Log::Infof("{} : {}", config.sysCode, config.configName);
        },
        [] {});
}

void ADController::AddUserScore() {
    const auto sysCode = SysCode(0);
    if (!sysCode) return;
    RvSDK::ScoreSysModel::AddUserScore(
        *sysCode, kAddCoinCode, kScoreBackup, kScoreCount, [](const RvSDK::SceneAdSdkCreditsModel&) {},
        [] {});
}

// Adds too, under the second coin code, as the panel has always done.
void ADController::SubUserScore() {
    const auto sysCode = SysCode(0);
    if (!sysCode) return;
    RvSDK::ScoreSysModel::AddUserScore(
        *sysCode, kSubCoinCode, kScoreBackup, kScoreCount, [](const RvSDK::SceneAdSdkCreditsModel&) {},
        [] {});
}

}  // namespace game
