/*
 * Gives the game a single object through which it reaches the reward SDK: login, ads, tracking,
 * reward pages, achievements, coins and the daily pass count. Calls go either straight to an SDK
 * model or through the static hooks, which other code fills. InitSDK subscribes to score changes,
 * logs in, sets the server time and loads the pass count; from then on DiamondUpdate carries each
 * reported balance into PlayerData. Pages report back through listeners that log and, for some
 * pages, start a follow-up. Answers that depend on the login read it afresh on each call, so they
 * can change once it arrives.
 */
#include "game/sdk/GameSdkFacade.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/TextTools.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/GameUtil.h"
#include "game/flow/PlayerData.h"
#include "game/localization/Localization.h"
#include "game/sdk/FacadeLogListener.h"
#include "game/sdk/FacadeSceneListener.h"
#include "game/sdk/HookCall.h"
#include "game/sdk/SDKManager.h"
#include "platform/tools/ServerTimeUtil.h"
#include "platform/web/ExtendsUserData.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardAccountApi.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RewardRequest.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/services/ScoreInfoSys.h"
#include "reward/core/services/ScoreSysModel.h"
#include "reward/core/services/TrackModel.h"
#include "reward/core/services/WithdrawModel.h"
#include "reward/core/views/AchievementModel.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/AdRebateModel.h"
#include "reward/core/views/BubbleModel.h"
#include "reward/core/views/FloatModel.h"
#include "reward/core/views/OfflineBoxModel.h"
#include "reward/core/views/PopupBoxModel.h"
#include "reward/core/views/RateGuideModel.h"
#include "reward/core/views/RvSDKCommon.h"
#include "reward/core/views/ScratchCardModel.h"
#include "reward/core/views/SettlementModel.h"
#include "reward/features/signin/SignInModel.h"

namespace game {
namespace {

namespace RvSDK = Torvik::Bramble::RvSDK;
namespace Platform = Torvik::Bramble::Platform;
using RvSDK::SceneType;

constexpr HookCall Call{"GameSdkFacade"};

GameSdkFacade::ListenerPtr SceneListener(SceneType type) {
    return std::make_shared<FacadeSceneListener>(type);
}

// The name does more than label log lines: FacadeLogListener compares it with the page constants
// to choose its follow-up, so pass one of those constants.
GameSdkFacade::ListenerPtr LogListener(const char* name) {
    return std::make_shared<FacadeLogListener>(name);
}

// The achievement's level of ads and its number of score steps.
GameSdkFacade::AchieveData AchieveDataOf(const RvSDK::KpData_Achievement& data) {
    GameSdkFacade::AchieveData out;
    // The ads and the config can each be missing; the matching field then keeps its default.
    if (data.ads) out.level = data.ads->currentLevel;
    if (data.config) out.steps = static_cast<std::int32_t>(data.config->scores.size());
    return out;
}

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

GameSdkFacade& GameSdkFacade::Instance() {
    // Allocated once and never deleted, so the pointer captured by the score listener stays valid
    // until the process ends.
    static GameSdkFacade* instance = new GameSdkFacade();
    return *instance;
}

void GameSdkFacade::ResetForTests() {
    GameSdkFacade& facade = Instance();
    // Must come before the assignment below, which overwrites the id needed to remove the
    // listener. An id of 0 means nothing is subscribed.
    if (facade.scoreListener_ != 0) Platform::ExtendsUserData::RemoveScoreChanged(facade.scoreListener_);
    facade = GameSdkFacade();
    isLoggedIn = false;
    hooks = Hooks{};
}

// Returns without waiting for the login's answer, which arrives through the callbacks. The steps
// after SDKInit are ordered: CheckDayChange needs the server time set and both stored values
// loaded, or it would compare the wrong day and could clear a count that still holds.
void GameSdkFacade::InitSDK(Action success, Action fail) {
    // Subscribed once however often the SDK is started.
    if (scoreListener_ == 0)
        scoreListener_ = Platform::ExtendsUserData::AddScoreChanged(
            [this](double coin, double bonus) { DiamondUpdate(coin, bonus); });
    RvSDK::RvSDK::SDKInit(
        [success](const RvSDK::LoginInfo&) {
            engine::Log::Info("GameSdkFacade: login ok");
            if (success) success();
            isLoggedIn = true;
            RvSDK::RvSDK::RequestIDFA([](const std::string&) {});
        },
        [fail] {
            if (fail) fail();
            engine::Log::Error("GameSdkFacade: login failed");
        },
        false);
    // The time utility reads milliseconds.
    Platform::ServerTimeUtil::SetServerTime(NowMs());
    lastPassDay = engine::PlayerPrefs::GetInt(kPassDayKey, 0);
    todayPassCount = engine::PlayerPrefs::GetInt(kPassCountKey, 0);
    CheckDayChange();
}

// Starts the SDK again without callbacks. It leaves the score subscription and the pass count
// alone, and ChangeCountryCode uses it when its caller gave no callback.
void GameSdkFacade::SDKInit() {
    RvSDK::RvSDK::SDKInit([](const RvSDK::LoginInfo&) {}, nullptr, false);
}

// Asks the account server to move the logged-in account to another country. The answer comes
// later: on acceptance the cached login gets the new code before done(true) runs, so the callback
// already reads the new country. Without a callback an accepted change starts the SDK again; with
// one, that step is left to the caller.
void GameSdkFacade::ChangeCountryCode(const std::string& targetCountry,
                                      std::function<void(bool changed)> done) {
    namespace api = platform::reward_api;
    const auto& login = RvSDK::FrameConst::loginInfo();
    // With no login the id becomes 0, so the one test below covers both a missing login and an
    // account without a usable id.
    const std::int64_t userId = login ? login->accountDto.userId : 0;
    if (userId < 1) {
        engine::Log::Warning("GameSdkFacade: no account to move to another country");
        return;
    }
    if (targetCountry.empty()) {
        engine::Log::Warning("GameSdkFacade: no country to move the account to");
        return;
    }
    // The query is sent unescaped: only a country code goes into it.
    if (!api::IsCountryCode(targetCountry)) {
        engine::Log::Errorf("GameSdkFacade: '{}' is not a country code", targetCountry);
        return;
    }
    auto replied = [this, targetCountry, done](const Platform::ReplyEnvelope& envelope) {
        if (!envelope.ok) {
            RvSDK::RvSDKCommon::HideLoading();
            engine::Log::Warningf("GameSdkFacade: country change refused: {}", envelope.message);
            if (done) done(false);
            return;
        }
        auto info = RvSDK::FrameConst::loginInfo();
        // The login may be gone by the time the reply arrives, so it is fetched again here and not
        // captured from the request.
        if (info) {
            info->accountDto.countryCode = targetCountry;
            RvSDK::FrameConst::loginInfo(std::move(info));
        }
        engine::Log::Infof("GameSdkFacade: country changed to {}", targetCountry);
        if (done)
            done(true);
        else
            SDKInit();
    };
    auto failed = [done](const std::string& error) {
        engine::Log::Warningf("GameSdkFacade: country change failed: {}", error);
        if (done) done(false);
    };
    constexpr std::string_view path = api::InService(api::kChangeCountryPath, api::kAccountService);
    RvSDK::RewardRequest::Get(
        RvSDK::FrameConst::AccountServerHost() + std::string(path), replied, failed,
        Platform::SdkWebUtil::Query{{std::string(api::kChangeCountryFromKey), kChangeCountryFrom},
                                    {std::string(api::kChangeCountryUserKey), std::to_string(userId)},
                                    {std::string(api::kChangeCountryCodeKey), targetCountry}});
}

// Without a login the answer is true, so callers get the audit behaviour until the account's
// configuration is known.
bool GameSdkFacade::AuditMode() const {
    const auto& login = RvSDK::FrameConst::loginInfo();
    return !login || login->configDto.mstatus;
}

// Once logged in, the account's currency decides and the game's language no longer counts. The
// currency is upper-cased first, so the case the account spells it in makes no difference.
bool GameSdkFacade::IsIDLanguage() const {
    const auto& login = RvSDK::FrameConst::loginInfo();
    if (!login) return Localization::getLanguage() == kIDLanguage;
    return engine::ToUpper(login->accountDto.currency) == kIDCurrency;
}

// Gives 0 without a login, which keeps DiamondUpdate from starting the bonus guide, since that
// needs a status of 1.
std::int32_t GameSdkFacade::BalanceStatus() const {
    const auto& login = RvSDK::FrameConst::loginInfo();
    return login ? login->configDto.gameScenesMap.Balance : 0;
}

bool GameSdkFacade::SceneEntrance(SceneType sceneType) const {
    return RvSDK::RvSDK::SceneEntrance(sceneType);
}

// Answered by a hook and not by the SDK core, so the result depends on what has been installed in
// hooks.
bool GameSdkFacade::ExtendsSceneEntrance(RvSDK::ExtendsSceneType sceneType) const {
    return Call(hooks.extendsSceneEntrance, "extendsSceneEntrance", sceneType);
}

// Success hangs on the ad's close event and fail on its load failure; the show and finish events
// are given empty functions. The wrappers allow either action to be empty.
void GameSdkFacade::AdPlay(const std::string& adPlacement, Platform::AdType adType, Action success,
                           Action fail) {
    using Platform::adCallbackType;
    auto callbacks = std::make_shared<RvSDK::AdCallbacks>();
    (*callbacks)[adCallbackType::loadShow] = [] {};
    (*callbacks)[adCallbackType::loadFail] = [fail] {
        if (fail) fail();
    };
    (*callbacks)[adCallbackType::close] = [success] {
        if (success) success();
    };
    (*callbacks)[adCallbackType::playFinish] = [] {};
    RvSDK::AdModel::Play(adPlacement, adType, Platform::BannerType::size_smart, callbacks);
}

// The SDK reports doubles and the game takes floats, so the amounts are narrowed here; the log
// line shows them before that.
void GameSdkFacade::AdRebate(std::function<void(float coin, float bonus)> action) {
    RvSDK::AdRebateModel::ReqFinished([action](const RvSDK::AdRebateInfo& info) {
        engine::Log::Infof("GameSdkFacade: ad rebate added coin {} bonus {}", info.addCoin, info.addBonus);
        if (action) action(static_cast<float>(info.addCoin), static_cast<float>(info.addBonus));
    });
}

void GameSdkFacade::TrackGameIn(std::int32_t level) {
    RvSDK::SDKReport::TrackGameIn(level);
}

void GameSdkFacade::TrackGamePass(std::int32_t level) {
    RvSDK::SDKReport::TrackGamePass(level);
}

void GameSdkFacade::TrackKeyEvent(const std::vector<std::string>& values) {
    RvSDK::SDKReport::TrackKeyEvent(values);
}

void GameSdkFacade::TrackLevel(const std::string& key, std::int32_t level) {
    RvSDK::TrackModel::ReportEvent(
        key, {{kTrackLevelKey, std::to_string(level)}, {kTrackSourceKey, kTrackSourceValue}},
        [] { engine::Log::Info("GameSdkFacade: level tracked"); },
        [] { engine::Log::Warning("GameSdkFacade: level tracking failed"); });
}

void GameSdkFacade::ReportUserProfile() {
    RvSDK::TrackModel::ReportUserProfile(
        {{kProfileKey, kProfileValue}}, [] { engine::Log::Info("GameSdkFacade: user profile reported"); },
        [] { engine::Log::Warning("GameSdkFacade: user profile report failed"); });
}

// Starts a new daily count when the server's day differs from the stored one, and does nothing
// when called again on the same day. Both values are saved, so the count survives a restart within
// the day.
void GameSdkFacade::CheckDayChange() {
    // tm_yday starts at 0, so 1 January gives 1. A real day is therefore never 0, the default for
    // an unset key, and a first run takes the reset path.
    const int day = Platform::ServerTimeUtil::GetRealDateTime().tm_yday + 1;
    if (day == lastPassDay) return;
    lastPassDay = day;
    engine::PlayerPrefs::SetInt(kPassDayKey, lastPassDay);
    todayPassCount = 0;
    engine::PlayerPrefs::SetInt(kPassCountKey, todayPassCount);
    // The withdraw page shows the levels passed today.
    Platform::ExtendsUserData::GameLevel(0);
}

void GameSdkFacade::GamePass() {
    // Has to run before the increment: with 7 passes stored from yesterday, the first pass today
    // resets to 0 and then counts 1, not 8.
    CheckDayChange();
    ++todayPassCount;
    engine::PlayerPrefs::SetInt(kPassCountKey, todayPassCount);
    Platform::ExtendsUserData::GameLevel(todayPassCount);
    engine::Log::Infof("GameSdkFacade: levels passed today {}", todayPassCount);
}

// The login flag is passed along with the amount, so the same amount can be formatted differently
// before and after login.
std::string GameSdkFacade::GetCurrencyString(double amount) {
    return RvSDK::DoubleExtensions::ToCurrencyString(amount, isLoggedIn);
}

// Receives each score change from the listener added in InitSDK and copies it to the player. It
// may also start the bonus guide, the first time a bonus appears.
void GameSdkFacade::DiamondUpdate(double amount, double bonus) {
    PlayerData& player = PlayerData::I();
    lastCoin = static_cast<float>(amount);
    player.Diamond(lastCoin);
    // The first update only sets the coins. It returns before the bonus is looked at or stored, so
    // the opening balance never starts the guide.
    if (!balanceSeen) {
        balanceSeen = true;
        return;
    }
    // Compares the new bonus with the one still stored in the player. With 0 stored, no guide yet
    // and 2.5 arriving, the guide starts if status and entrance allow. The entrance hook stands
    // last, so it is asked only when the other tests pass.
    if (bonus > 0 && player.Bonus() == 0 && player.BonusGuide() == 0 && BalanceStatus() == 1 &&
        ExtendsSceneEntrance(RvSDK::ExtendsSceneType::BonusPool)) {
        // Marked before the screen is checked, so the guide counts as used even when the in-game
        // screen is not up and nothing is shown.
        player.BonusGuide(1);
        if (Corvane::UIBasicsMa::GetUI(kInGameUIName) != nullptr)
            if (SDKManager* manager = SDKManager::Instance()) manager->GuideBonus();
    }
    // Stored last, because the guide test above needs the previous bonus; writing it earlier would
    // make that test fail for a new bonus.
    player.Bonus(static_cast<float>(bonus));
}

void GameSdkFacade::OpenFloatBox() {
    RvSDK::FloatModel::Instance().Show(SceneListener(SceneType::FloatBox));
}

void GameSdkFacade::OpenBubbleBox() {
    RvSDK::BubbleModel::Instance().Show(engine::Vector3(0.0f, 300.0f, 0.0f),
                                        SceneListener(SceneType::BubbleBox));
}

void GameSdkFacade::OpenPopupBox() {
    RvSDK::PopupBoxModel::Instance().ShowWithoutLoading(SceneListener(SceneType::PopupBox));
}

void GameSdkFacade::OpenOfflineBox() {
    // The offline box and the sign-in page test their scene entrance here and open nothing when it
    // is closed. The other scene pages are passed on without a test in this class.
    if (!SceneEntrance(SceneType::OfflineBox)) return;
    RvSDK::OfflineBoxModel::Instance().AutoShow(SceneListener(SceneType::OfflineBox));
}

void GameSdkFacade::OpenSignInView() {
    if (!SceneEntrance(SceneType::SignIn)) return;
    RvSDK::SignInModel::Instance().AutoShow(SceneListener(SceneType::SignIn));
}

void GameSdkFacade::OpenSlot() {
    Call(hooks.slotShow, "slotShow", SceneListener(SceneType::Slot));
}

void GameSdkFacade::OpenTurntable() {
    Call(hooks.turntableShow, "turntableShow", SceneListener(SceneType::Turntable));
}

void GameSdkFacade::OpenScratchCard() {
    RvSDK::ScratchCardModel::Instance().Show(SceneListener(SceneType::ScratchCard));
}

void GameSdkFacade::RemoveFloatBox() {
    RvSDK::FloatModel::Instance().Remove();
}

void GameSdkFacade::RemoveBubbleBox() {
    RvSDK::BubbleModel::Instance().Remove();
}

void GameSdkFacade::OpenRateGuide() {
    RvSDK::RateGuideModel::OpenRateGuide();
}

// The page name given to the listener matters: when this page is destroyed, the listener asks
// SDKManager to guide the newcomer.
void GameSdkFacade::OpenNewcomer() {
    Call(hooks.newcomerWelfareShow, "newcomerWelfareShow", LogListener(kNewcomerWelfareView));
}

void GameSdkFacade::OpenInviteTask() {
    Call(hooks.inviteTaskShow, "inviteTaskShow", LogListener(kInviteTaskView));
}

// If this page fails, its listener opens the popup box in its place.
void GameSdkFacade::OpenNoviceTask() {
    Call(hooks.noviceTaskShow, "noviceTaskShow", LogListener(kNoviceTaskView));
}

void GameSdkFacade::OpenBonusPool() {
    Call(hooks.extendsReport, "extendsReport", std::string(kBonusPoolEvent));
    // The guide mask is taken away before the page is asked to show; without a GameUtil there is
    // no mask to hide and the page still opens.
    if (GameUtil* util = GameUtil::Instance()) util->HideGuideMask();
    Call(hooks.bonusPoolShow, "bonusPoolShow");
}

void GameSdkFacade::ShowDailyTaskGuide() {
    if (dailyTaskGuideShown) return;
    // Set before the hook runs, so a second request does nothing, even one made from inside the
    // hook.
    dailyTaskGuideShown = true;
    Call(hooks.dailyTaskShowGuideView, "dailyTaskShowGuideView");
}

// Turns an index into the configured coin system's code. With two systems configured, 0 and 1 give
// a code, while -1 and 2 log an error under the operation's name and give nullopt. A missing
// config counts as zero entries, so each index is refused and the config is not dereferenced.
std::optional<std::string> GameSdkFacade::SysCodeAt(int sysCodeIdx, const char* operation) {
    const auto config = RvSDK::SDKConfig::Instance();
    const std::size_t count = config ? config->currencyConfig.size() : 0;
    if (sysCodeIdx < 0 || static_cast<std::size_t>(sysCodeIdx) >= count) {
        engine::Log::Errorf("GameSdkFacade: {}: coin system index {} outside the {} configured", operation,
                            sysCodeIdx, count);
        return std::nullopt;
    }
    return config->currencyConfig[static_cast<std::size_t>(sysCodeIdx)].sysCode;
}

void GameSdkFacade::Withdraw(int sysCodeIdx) {
    // Index 2 stands for the points mall and is handled before the lookup, so it works whatever
    // number of coin systems is configured.
    if (sysCodeIdx == 2) {
        Call(hooks.pointsMallShow, "pointsMallShow", LogListener(kPointsMallView));
        return;
    }
    const auto sysCode = SysCodeAt(sysCodeIdx, "Withdraw");
    if (!sysCode) return;
    RvSDK::WithdrawModel::OpenWithdraw(*sysCode, [](const std::string&) {});
}

// Runs result whether the reward is granted or refused, so a caller can continue its flow from
// there. On success the settlement is asked to show first, but result does not wait for it to
// close.
void GameSdkFacade::ShowAchieveReward(Action result) {
    RvSDK::AchievementModel::Instance().ReachReward(
        true,
        [result](const RvSDK::KpData_Achievement& data) {
            engine::Log::Infof("GameSdkFacade: achievement reward of step {}", AchieveDataOf(data).level);
            RvSDK::SettlementModel::Show(static_cast<const RvSDK::KpDataCommon&>(data),
                                         SceneType::Achievement, SceneListener(SceneType::Achievement));
            if (result) result();
        },
        [result](const std::string&) {
            if (result) result();
        });
}

// Wraps the level into the current round of steps: level 7 with 5 steps gives 2, and level 5 gives
// 0. With no steps the level is returned as it is, which also avoids a division by zero.
std::int32_t GameSdkFacade::AchieveLevel(const std::optional<AchieveData>& data) {
    if (!data) return 0;
    return data->steps > 0 ? data->level % data->steps : data->level;
}

// Hands out the wrapped level counted from 0, while the log counts from 1: level 7 of 5 steps
// passes 2 and logs 3. A failed request passes 0, the same as a fresh round.
void GameSdkFacade::GetAchieveData(std::function<void(std::int32_t level)> result) {
    RvSDK::AchievementModel::Instance().GetData(
        false,
        [result](const RvSDK::KpData_Achievement& data) {
            const std::int32_t level = AchieveLevel(AchieveDataOf(data));
            engine::Log::Infof("GameSdkFacade: achievement level {}", level + 1);
            if (result) result(level);
        },
        [result](const std::string&) {
            if (result) result(0);
        });
}

// Like the other coin calls below that pass null callbacks, this gives its caller no result.
void GameSdkFacade::GetUserCoinInfo() {
    RvSDK::ScoreSysModel::GetUserCoinInfo(kDefaultSysCode, nullptr, nullptr);
}

void GameSdkFacade::GetUserCoinInfoSysCode() {
    RvSDK::ScoreSysModel::GetUserCoinInfoSysCode(kDefaultSysCode, kDefaultCoinCode, nullptr, nullptr);
}

void GameSdkFacade::GenerateCoinSysCode() {
    RvSDK::ScoreSysModel::GenerateCoinSysCode(kDefaultSysCode, nullptr, nullptr);
}

void GameSdkFacade::GetCoinConfigList() {
    RvSDK::ScoreSysModel::GetCoinConfigList(nullptr, nullptr);
}

void GameSdkFacade::AddUserScore() {
    RvSDK::ScoreSysModel::AddUserScore(kDefaultSysCode, kDefaultCoinCode, kAddScoreBackup, kAddScoreAmount,
                                       nullptr, nullptr);
}

// Takes nCount from the coin system at sysCodeIdx, which must lie within the configured list.
void GameSdkFacade::SubUserScore(int sysCodeIdx, const std::string& coinCode, double nCount, Action success,
                                 Action fail) {
    const auto sysCode = SysCodeAt(sysCodeIdx, "SubUserScore");
    if (!sysCode) return;
    RvSDK::ScoreSysModel::SubUserScore(
        *sysCode, coinCode, kSubScoreBackup, nCount,
        [success](const RvSDK::SceneAdSdkCreditsModel&) {
            if (success) success();
            // Asked for only after the server accepted the deduction, so the score info is loaded
            // anew; success runs before that load is started.
            RvSDK::ScoreInfoSys::InitUserScoreInfo();
        },
        [fail] {
            if (fail) fail();
        });
}

// Passes a count of 1 for the game-level task, so call it once for each level that should count.
void GameSdkFacade::AddNewcomer() {
    Platform::ExtendsUserData::AddNewcomerWelfareData(Platform::NewcomerWelfareTaskType::Game_level, 1);
}

}  // namespace game
