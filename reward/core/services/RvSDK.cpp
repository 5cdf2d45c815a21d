#include "reward/core/services/RvSDK.h"

#include <cctype>
#include <ctime>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextTools.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/ExtendsUserData.h"
#include "reward/core/services/ConfigManager.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/services/StatusReply.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using engine::PlayerPrefs;
using Platform::SDKGaming;

const bool registered = engine::Runtime::AddResetHook(&RvSDK::ResetForTests);

// Launch and pause times are local date-times in the SDK host's format.
constexpr const char* kDateTimeFormat = "%Y-%m-%d %H:%M:%S";

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string DateTimeText(const std::tm& local) {
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, kDateTimeFormat, &local));
}

std::optional<std::time_t> ParseDateTime(const std::string& text) {
    std::tm local{};
    const char* end = strptime(text.c_str(), kDateTimeFormat, &local);
    if (!end || *end != '\0') return std::nullopt;
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1)) return std::nullopt;
    return time;
}

void RunHook(const RvSDK::Action& hook, const char* what) {
    if (hook)
        hook();
    else
        engine::Log::Warningf("RvSDK: nothing to run for {} after the login", what);
}

// The login record of a success reply. The reply carries the access token,
// so only its size is ever logged.
std::optional<LoginInfo> ReadLogin(const StatusReply& reply, const char* operation) {
    if (reply.parts.size() < 2) {
        engine::Log::Errorf("RvSDK {}: the success reply carries no login record", operation);
        return std::nullopt;
    }
    const std::string& text = reply.parts[1];
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Errorf("RvSDK {}: the login record is not JSON ({} characters)", operation, text.size());
        return std::nullopt;
    }
    auto info = LoginInfo::FromJson(json);
    if (!info) engine::Log::Errorf("RvSDK {}: the login record was refused", operation);
    return info;
}

void ApplyCurrency(AccountDto& account) {
    account.countryCode = engine::ToUpper(account.countryCode);
    const auto& table = RvSDK::Currencys();
    const auto row = table.find(account.countryCode);
    if (row == table.end()) return;
    account.currency = row->second[0];
    account.symbol = row->second[1];
}

// The steps after a readable success reply, in order.
void CompleteLogin(LoginInfo info, const StatusReply& reply, double seconds, bool isAutoInitScoreInfo,
                   const RvSDK::LoginSuccess& success) {
    SDKReport::TrackLogin(seconds, true);
    ApplyCurrency(info.accountDto);
    FrameConst::loginInfo(std::move(info));
    if (reply.parts.size() > 2) FrameConst::AdHeader(reply.parts[2]);

    if (isAutoInitScoreInfo) Platform::ExtendsUserData::InitUserScoreInfo();
    const auto config = SDKConfig::Instance();
    const SceneConfig scene = config ? config->sceneCfg : SceneConfig{};
    if (RvSDK::SceneEntrance(SceneType::OfflineBox) && scene.isAutoPopOfflineBox && RvSDK::CanPopOfflineBox())
        RunHook(RvSDK::offlineBoxAutoShow, "the offline box");
    if (RvSDK::SceneEntrance(SceneType::SignIn) && scene.isAutoPopSignIn)
        RunHook(RvSDK::signInAutoShow, "the sign-in calendar");
    if (FrameConst::loginInfo()->configDto.gameScenesMap.client_json == 1)
        ConfigManager::Instance().GetConfig(nullptr, nullptr);
    if (success) success(*FrameConst::loginInfo());
}

}  // namespace

const RvSDK::CurrencyTable& RvSDK::Currencys() {
    static const CurrencyTable table{
        {"ID", {"IDR", "Rp"}}, {"TH", {"THB", "฿"}},  {"PH", {"PHP", "₱"}},   {"VN", {"VND", "₫"}},
        {"MY", {"MYR", "RM"}}, {"BR", {"BRL", "R$"}}, {"RU", {"RUB", "₽"}}, {"JP", {"JPY", "¥"}},
        {"KR", {"KRW", "₩"}},  {"US", {"USD", "$"}},  {"IN", {"INR", "₹"}},   {"MX", {"MXN", "MX$"}},
        {"TR", {"TRY", "₺"}},  {"GB", {"GBP", "£"}},  {"DE", {"EUR", "€"}},
    };
    return table;
}

void RvSDK::SDKInit(LoginSuccess success, Action fail, bool isAutoInitScoreInfo) {
    const double callTime = engine::Time::realtimeSinceStartupAsDouble();
    if (!PlayerPrefs::HasKey(kFirstUseDayKey)) PlayerPrefs::SetInt(kFirstUseDayKey, LocalNow().tm_yday + 1);
    Platform::PlatformUtil::GetInstance().SDKInit([=](const std::string& answer) {
        const double seconds = engine::Time::realtimeSinceStartupAsDouble() - callTime;
        const StatusReply reply = StatusReply::Parse(answer);
        // A status that is neither marker is no answer of the login: ignored.
        if (reply.status == StatusReply::Status::Other) return;
        std::optional<LoginInfo> info;
        if (reply.status == StatusReply::Status::Success) info = ReadLogin(reply, "SDKInit");
        if (!info) {
            if (fail) fail();
            SDKReport::TrackLogin(seconds, false);
            return;
        }
        CompleteLogin(std::move(*info), reply, seconds, isAutoInitScoreInfo, success);
    });
}

void RvSDK::LoginAgain(LoginSuccess success, Action fail) {
    Platform::PlatformUtil::GetInstance().LoginAgain([=](const std::string& answer) {
        const StatusReply reply = StatusReply::Parse(answer);
        if (reply.status == StatusReply::Status::Other) return;
        std::optional<LoginInfo> info;
        if (reply.status == StatusReply::Status::Success) info = ReadLogin(reply, "LoginAgain");
        if (!info) {
            if (fail) fail();
        } else if (success) {
            success(*info);
        }
    });
}

void RvSDK::RequestIDFA(std::function<void(const std::string&)> callback) {
    Platform::PlatformUtil::GetInstance().RequestIDFA(std::move(callback));
}

bool RvSDK::SceneEntrance(SceneType type) {
    const auto& login = FrameConst::loginInfo();
    if (!login) return false;
    const GameScenesMap& flags = login->configDto.gameScenesMap;
    switch (type) {
        case SceneType::FloatBox:
            return flags.Openbox__float == 1;
        case SceneType::BubbleBox:
            return flags.Openbox__bubble == 1;
        case SceneType::PopupBox:
            return flags.Openbox__popup == 1;
        case SceneType::OfflineBox:
            return flags.Openbox__offline == 1;
        case SceneType::SignIn:
            return flags.Checkin == 1;
        case SceneType::Slot:
            return flags.Slot == 1;
        case SceneType::Turntable:
            return flags.LuckyWheel == 1;
        case SceneType::ScratchCard:
            return flags.LuckyScratch == 1;
        default:
            return false;
    }
}

double RvSDK::GetOfflineTime() {
    const std::string pause = PlayerPrefs::GetString(SDKGaming::kPauseTimeKey);
    if (pause.empty()) {
        PlayerPrefs::SetString(SDKGaming::kPauseTimeKey, DateTimeText(LocalNow()));
        return 0;
    }
    const std::string launch = PlayerPrefs::GetString(SDKGaming::kLaunchTimeKey);
    const auto pauseTime = ParseDateTime(pause);
    const auto launchTime = ParseDateTime(launch);
    if (!pauseTime || !launchTime) {
        engine::Log::Errorf("RvSDK: cannot read the launch time '{}' or the pause time '{}'; no offline time",
                            launch, pause);
        return 0;
    }
    return std::difftime(*launchTime, *pauseTime);
}

bool RvSDK::CanPopOfflineBox() {
    const double offline = GetOfflineTime();
    const auto config = SDKConfig::Instance();
    const double threshold = config ? config->sceneCfg.autoPopOfflineBoxInternalSeconds : 0;
    engine::Log::Infof("RvSDK: offline for {} s, the offline box opens by itself from {} s", offline,
                       threshold);
    return offline >= threshold;
}

void RvSDK::ResetForTests() {
    signInAutoShow = nullptr;
    offlineBoxAutoShow = nullptr;
}

}  // namespace Torvik::Bramble::RvSDK
