#include "reward/core/services/FrameConst.h"

#include "engine/core/Runtime.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardServerAddress.h"
#include "reward/core/services/SDKConfig.h"

namespace Torvik::Bramble::RvSDK {
namespace {

namespace api = platform::reward_api;

std::optional<std::string>& HeldHeader() {
    static std::optional<std::string> header;
    return header;
}

std::optional<LoginInfo>& HeldLogin() {
    static std::optional<LoginInfo> info;
    return info;
}

const bool registered = engine::Runtime::AddResetHook(&FrameConst::ResetForTests);

}  // namespace

const std::optional<std::string>& FrameConst::AdHeader() {
    return HeldHeader();
}

void FrameConst::AdHeader(std::optional<std::string> header) {
    HeldHeader() = std::move(header);
}

const std::optional<LoginInfo>& FrameConst::loginInfo() {
    return HeldLogin();
}

void FrameConst::loginInfo(std::optional<LoginInfo> info) {
    HeldLogin() = std::move(info);
}

const std::map<SceneType, GameCode>& FrameConst::gameCodeMap() {
    static const std::map<SceneType, GameCode> map{
        {SceneType::SignIn, GameCode::Checkin},           {SceneType::Slot, GameCode::Slot},
        {SceneType::ScratchCard, GameCode::LuckyScratch}, {SceneType::Turntable, GameCode::LuckyWheel},
        {SceneType::PopupBox, GameCode::Openbox__popup},  {SceneType::BubbleBox, GameCode::Openbox__bubble},
        {SceneType::FloatBox, GameCode::Openbox__float},  {SceneType::OfflineBox, GameCode::Openbox__offline},
        {SceneType::Balance, GameCode::Balance},          {SceneType::Achievement, GameCode::Achievement},
    };
    return map;
}

const std::map<SceneType, std::string>& FrameConst::gameStaticMap() {
    static const std::map<SceneType, std::string> map{
        {SceneType::SignIn, "sign_in_page"},           {SceneType::Slot, "slot_page"},
        {SceneType::ScratchCard, "scratch_card_page"}, {SceneType::Turntable, "lucky_wheel_page"},
        {SceneType::PopupBox, "popup_box_page"},       {SceneType::BubbleBox, "bubble_box_page"},
        {SceneType::FloatBox, "float_box_page"},       {SceneType::OfflineBox, "offline_box_page"},
        {SceneType::Balance, "balance_page"},          {SceneType::Achievement, "achievement_page"},
    };
    return map;
}

std::string FrameConst::HostFor(const LoginConfig& login) {
    if (login.isDebug) return kTestHost;
    if (!login.customHost.empty()) return login.customHost;
    return kProductionHost;
}

std::string FrameConst::Host() {
    // The address of the server this run talks to wins over the settings.
    const std::string& run = Platform::RewardServerAddress::Get();
    if (!run.empty()) return run;
    auto config = SDKConfig::Instance();
    return config ? HostFor(config->loginConfig) : kProductionHost;
}

std::string FrameConst::ServerHost() {
    return Host() + std::string(api::kGameService);
}
std::string FrameConst::AccountServerHost() {
    return Host() + std::string(api::kAccountService);
}
std::string FrameConst::CoinServerHost() {
    return Host() + std::string(api::kCoinService);
}
std::string FrameConst::PayServerHost() {
    return Host() + std::string(api::kPayService);
}
std::string FrameConst::CommonServerHost() {
    return Host() + std::string(api::kCommonService);
}

std::deque<LogVO>& FrameConst::logList() {
    static std::deque<LogVO> lines;
    return lines;
}

void FrameConst::ResetForTests() {
    HeldHeader().reset();
    logList().clear();
    HeldLogin().reset();
}

}  // namespace Torvik::Bramble::RvSDK
