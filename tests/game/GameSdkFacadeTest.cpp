/*
 * Checks the game's facade over the reward SDK: how ad results, login data, passed levels and
 * balance reports turn into callbacks, stored values, guides and opened features. The first suite
 * scripts the device's answers and writes login records directly, so no server takes part; the
 * second logs in for real to change an account's country. The facade, the login record and the
 * player data are singletons, so a test sets up that shared state first, acts through the facade,
 * and then reads the effect from preferences, recorded device calls, hooks or the log.
 */
#include "game/sdk/GameSdkFacade.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkSceneTest.h"
#include "engine/core/Component.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/ui/BaseBasicsUI.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/PlayerData.h"
#include "game/localization/Localization.h"
#include "game/sdk/FacadeLogListener.h"
#include "game/sdk/FacadeSceneListener.h"
#include "game/sdk/SDKManager.h"
#include "platform/tools/ServerTimeUtil.h"
#include "platform/web/ExtendsUserData.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/views/PopupBoxModel.h"
#include "tests/reward/core/RewardServerTest.h"

namespace game::test {
namespace {

namespace RvSDK = Torvik::Bramble::RvSDK;
namespace Platform = Torvik::Bramble::Platform;
using Platform::adCallbackType;
using Parts = std::vector<std::string>;

constexpr std::int64_t kDayMs = 86'400'000;

// Milliseconds since the epoch, the unit in which the server time is set further down.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The day of the year (1 to 366) of the local clock, `days` from now.
int Today(int days = 0) {
    // tm_yday counts from 0, hence the 1 added below: 1 January gives 1. Past 31 December the
    // number starts again at 1, so a later day can have a smaller number.
    const std::time_t now = std::time(nullptr) + days * 86'400;
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_yday + 1;
}

// Fixture for the facade with a scripted device. Start runs the facade's start-up without a login
// result, and Login supplies a login record without a start-up, so a test can use either one or
// both.
class GameSdkFacadeTest : public SdkSceneTest {
protected:
    // What the withdraw page shows: the extensions' stored level count.
    static int GameLevel() { return Platform::ExtendsUserData::GameLevel(); }
    // A value no count can have. Written to the stored level count beforehand, it shows whether
    // the facade wrote there: 0 means it reported zero, -1 that it reported nothing.
    static constexpr int kUntold = -1;

    GameSdkFacade& facade() { return GameSdkFacade::Instance(); }

    // Starts the SDK against a login that never answers.
    void Start() {
        // The reply must be scripted before InitSDK asks for it. No answer means no login record
        // and no callback, so what the tests see afterwards comes from the start-up alone.
        device().ScriptReply("SDKInit", std::nullopt);
        facade().InitSDK(nullptr, nullptr);
    }

    static void Login(bool mstatus, const std::string& currency = "USD", int balance = 0, int bonusPool = 0) {
        // Puts a record in place directly, as if a login had just succeeded. mstatus decides audit
        // mode, balance is the switch BalanceStatus reads, and bonusPool takes part in the bonus
        // guide.
        RvSDK::LoginInfo info;
        info.accountDto.userId = 7;
        info.accountDto.currency = currency;
        info.configDto.mstatus = mstatus;
        info.configDto.gameScenesMap.Balance = balance;
        info.configDto.gameScenesMap.bonus_pool = bonusPool;
        RvSDK::FrameConst::loginInfo(info);
    }
};

TEST_F(GameSdkFacadeTest, AdPlayRunsSuccessOnCloseAndFailOnLoadFailure) {
    struct Case {
        std::vector<adCallbackType> answers;
        std::string fired;
    };
    // Each case lists the device's answers in order and the callbacks expected from them. A close
    // by itself counts as success, and a second close must not run success again.
    const Case cases[] = {
        {{adCallbackType::loadShow, adCallbackType::playFinish, adCallbackType::rewardFinish,
          adCallbackType::close},
         "success "},
        {{adCallbackType::loadFail}, "fail "},
        // Shown, then failing without a close: neither.
        {{adCallbackType::loadShow, adCallbackType::willShowFail}, ""},
        {{adCallbackType::close, adCallbackType::close}, "success "},
    };
    for (const auto& c : cases) {
        // Shared with both callbacks by value, so a callback that arrives late still writes to a
        // living string and not to one from a finished round of the loop.
        auto fired = std::make_shared<std::string>();
        device().ScriptAd(c.answers);
        facade().AdPlay(
            "Revive", Platform::AdType::reward, [fired] { *fired += "success "; },
            [fired] { *fired += "fail "; });
        EXPECT_TRUE(FramesUntil([&] { return !ui().IsShow(RvSDK::SceneType::AdLoad); }));
        // The loading view may close before the last answer is handled; two more frames let a
        // repeated callback show up.
        Frames(2);
        EXPECT_EQ(*fired, c.fired);
    }
    // One ad per case: an ad that failed to load is recorded as played too.
    ASSERT_EQ(device().playedAds().size(), 4u);
    EXPECT_EQ(device().playedAds()[0].bannerType, "size_smart");
    EXPECT_EQ(device().playedAds()[0].adPlacement, "Revive");
}

TEST_F(GameSdkFacadeTest, AdPlayWithoutCallbacksIsSafe) {
    device().ScriptAd({adCallbackType::loadFail});
    // Load failure is the path that would call the fail callback, here null, so the facade has to
    // check before calling.
    facade().AdPlay("Interstitial", Platform::AdType::Interstitial, nullptr, nullptr);
    EXPECT_TRUE(FramesUntil([&] { return !ui().IsShow(RvSDK::SceneType::AdLoad); }));
    EXPECT_EQ(device().playedAds().size(), 1u);
}

TEST_F(GameSdkFacadeTest, TheLoginRecordAnswersAuditModeBalanceAndLanguage) {
    // Before a login there is no record: audit mode is on, the balance switch is off, and the
    // language setting decides.
    EXPECT_TRUE(facade().AuditMode());
    EXPECT_EQ(facade().BalanceStatus(), 0);
    Localization::curLang = "indonesian";
    EXPECT_TRUE(facade().IsIDLanguage());
    Localization::curLang = "english";
    EXPECT_FALSE(facade().IsIDLanguage());

    struct Case {
        bool mstatus;
        std::string currency;
        bool audit;
        bool id;
    };
    const Case cases[] = {
        {false, "idr", false, true},
        {true, "IDR", true, true},
        {false, "USD", false, false},
        {false, "", false, false},
    };
    // Left on Indonesian for all four cases, so the last two show that the login's currency takes
    // over: USD or a blank currency answers false all the same. The first two show that letter
    // case does not matter.
    Localization::curLang = "indonesian";
    for (const auto& c : cases) {
        Login(c.mstatus, c.currency, 1);
        EXPECT_EQ(facade().AuditMode(), c.audit) << c.currency;
        EXPECT_EQ(facade().IsIDLanguage(), c.id) << c.currency;
        EXPECT_EQ(facade().BalanceStatus(), 1);
    }
}

TEST_F(GameSdkFacadeTest, AFailedLoginCallsFailAndKeepsAuditMode) {
    device().ScriptReply("SDKInit", Parts{"fail"});
    int successes = 0, failures = 0;
    facade().InitSDK([&] { ++successes; }, [&] { ++failures; });
    // The login answers over frames, so the failure is waited for before checking that success was
    // not called.
    EXPECT_TRUE(FramesUntil([&] { return failures > 0; }));
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(GameSdkFacade::isLoggedIn);
    EXPECT_TRUE(facade().AuditMode());
    EXPECT_TRUE(log().Contains("GameSdkFacade: login failed"));
}

TEST_F(GameSdkFacadeTest, ThePassCounterCountsTheDayAndSurvivesARestart) {
    Platform::ExtendsUserData::GameLevel(kUntold);
    Start();
    // With no stored day the start-up begins a new count and reports 0, replacing the -1.
    EXPECT_EQ(GameLevel(), 0);
    for (int i = 1; i <= 3; ++i) {
        facade().GamePass();
        EXPECT_EQ(GameLevel(), i);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameSdkFacade::kPassCountKey), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameSdkFacade::kPassDayKey), Today());

    // A restart on the same day keeps the stored count: the start-up's
    // reference time is the real clock, so the stored day matches.
    GameSdkFacade::ResetForTests();
    Platform::ExtendsUserData::GameLevel(kUntold);
    Start();
    // The stored day is today's, so nothing is reset or reported and the -1 stays. The facade has
    // read the 3 back, and the next pass makes it 4.
    EXPECT_EQ(GameLevel(), kUntold);
    EXPECT_EQ(facade().todayPassCount, 3);
    facade().GamePass();
    EXPECT_EQ(facade().todayPassCount, 4);
}

TEST_F(GameSdkFacadeTest, TheFirstPassOfTheNextServerDayResetsTheCount) {
    engine::PlayerPrefs::SetInt(GameSdkFacade::kPassDayKey, Today());
    engine::PlayerPrefs::SetInt(GameSdkFacade::kPassCountKey, 5);
    Platform::ExtendsUserData::GameLevel(kUntold);
    Start();
    EXPECT_EQ(facade().todayPassCount, 5);
    EXPECT_EQ(GameLevel(), kUntold);

    // Set after Start, because the start-up sets the reference time to the real clock and would
    // undo it. From here the facade's day is tomorrow while the stored day is still today.
    Platform::ServerTimeUtil::SetServerTime(NowMs() + kDayMs);
    facade().GamePass();
    // Without the reset the pass would have made 6 of the stored 5.
    EXPECT_EQ(GameLevel(), 1) << "reset to 0, then the pass";
    EXPECT_EQ(facade().todayPassCount, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameSdkFacade::kPassCountKey), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameSdkFacade::kPassDayKey), Today(1));
}

// An in-game screen registered in the framework's UI manager.
class InGameScreen : public Corvane::BaseBasicsUI {
    ENGINE_COMPONENT(InGameScreen)
};

TEST_F(GameSdkFacadeTest, BalanceReportsSetTheCoinsAndGuideToTheBonusOnce) {
    Start();
    // Balance switch and bonus pool are both on, which the guide needs; the test below turns the
    // switch off and gets no guide.
    Login(false, "USD", 1, 1);
    engine::GameObject* bonus = MakeRect("BonusEntrance");
    auto* manager = engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
    // The entrance is what the guide points at, so it has to be set before the reports come in.
    manager->mBonus = bonus;
    engine::GameObject* screen = MakeRect(GameSdkFacade::kInGameUIName);
    // Entered by hand under the in-game screen's name, so the facade finds that screen as it would
    // during play.
    Corvane::UIBasicsMa::mUIDic[GameSdkFacade::kInGameUIName] = screen->AddComponent<InGameScreen>();
    Frames(1);
    PlayerData& player = PlayerData::I();

    // The first report sets the coins only.
    Platform::ExtendsUserData::UpdateScore(12, 5);
    // The first report's bonus of 5 is left out. The second report, with the same 5, sets it and
    // raises the guide.
    EXPECT_FLOAT_EQ(player.Diamond(), 12);
    EXPECT_FLOAT_EQ(player.Bonus(), 0);
    EXPECT_EQ(player.BonusGuide(), 0);

    Platform::ExtendsUserData::UpdateScore(20, 5);
    EXPECT_FLOAT_EQ(player.Diamond(), 20);
    EXPECT_FLOAT_EQ(player.Bonus(), 5);
    EXPECT_EQ(player.BonusGuide(), 1);
    EXPECT_EQ(GameUtil::Instance()->GetCurGuide(), SDKManager::kBonusGuideName);

    // Hiding the mask clears the current guide's name, so the blank name checked below shows that
    // the third report did not open the guide again, though the bonus rose from 5 to 8.
    GameUtil::Instance()->HideGuideMask();
    Platform::ExtendsUserData::UpdateScore(20, 8);
    EXPECT_FLOAT_EQ(player.Bonus(), 8);
    EXPECT_EQ(GameUtil::Instance()->GetCurGuide(), "");
}

TEST_F(GameSdkFacadeTest, NoBonusGuideWhileTheBalanceSwitchIsOff) {
    Start();
    Login(false, "USD", 0, 1);
    // Two calls are needed, as the first sets the coins alone. The second stores the bonus of 5,
    // and the switch being off holds back just the guide.
    facade().DiamondUpdate(1, 0);
    facade().DiamondUpdate(1, 5);
    EXPECT_EQ(PlayerData::I().BonusGuide(), 0);
    EXPECT_FLOAT_EQ(PlayerData::I().Bonus(), 5);
}

TEST_F(GameSdkFacadeTest, TheBonusPoolReportsItsEntranceClickAndOpens) {
    int opened = 0;
    // The hook is static and refers to a local of this test, so it must not be called once the
    // test has returned.
    GameSdkFacade::hooks.bonusPoolShow = [&] { ++opened; };
    facade().OpenBonusPool();
    EXPECT_EQ(opened, 1);
    int reported = 0;
    for (const auto& e : Tracked("ReportEvent"))
        if (e.name == "bonus_pool_entrance_click") {
            ++reported;
            // The event carries an empty object, not null or a missing value.
            EXPECT_EQ(e.values, nlohmann::json::object());
        }
    EXPECT_EQ(reported, 1);
}

TEST_F(GameSdkFacadeTest, TheDailyTaskGuideOpensOnce) {
    int opened = 0;
    GameSdkFacade::hooks.dailyTaskShowGuideView = [&] { ++opened; };
    facade().ShowDailyTaskGuide();
    facade().ShowDailyTaskGuide();
    EXPECT_EQ(opened, 1);
}

TEST_F(GameSdkFacadeTest, WithdrawTwoOpensThePointsMallAndBadIndicesSendNothing) {
    std::vector<std::string> listeners;
    GameSdkFacade::hooks.pointsMallShow = [&](GameSdkFacade::ListenerPtr listener) {
        // Casting to a reference throws if the facade passes another kind of listener, so a wrong
        // type fails the test and is not passed over.
        listeners.push_back(dynamic_cast<FacadeLogListener&>(*listener).name);
    };
    // Counts the device calls of both kinds, so one number shows that neither a withdrawal nor a
    // score change went out.
    const auto sent = [&] {
        int n = 0;
        for (const auto& call : device().calls())
            n += call.method == "OpenWithdraw" || call.method == "SubUserScore";
        return n;
    };
    facade().Withdraw(2);
    EXPECT_EQ(listeners, std::vector<std::string>{GameSdkFacade::kPointsMallView});
    // One index below the range and one above it. Both are logged and dropped, and for
    // SubUserScore neither success nor failure is called, so a caller gets no answer.
    facade().Withdraw(-1);
    facade().Withdraw(99);
    bool called = false;
    facade().SubUserScore(
        99, "coin", 1, [&] { called = true; }, [&] { called = true; });
    EXPECT_EQ(sent(), 0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log().Contains("GameSdkFacade: Withdraw: coin system index 99 outside"));
    EXPECT_TRUE(log().Contains("GameSdkFacade: SubUserScore: coin system index 99 outside"));
}

TEST_F(GameSdkFacadeTest, OpeningAFeatureThatIsNotThereIsLogged) {
    // With no hook set the call leaves a log line and returns. Once the hook is set, the same call
    // goes through with a listener for the Slot scene.
    facade().OpenSlot();
    EXPECT_TRUE(log().Contains("GameSdkFacade: slotShow is not available"));
    std::vector<RvSDK::SceneType> opened;
    GameSdkFacade::hooks.slotShow = [&](GameSdkFacade::ListenerPtr listener) {
        opened.push_back(dynamic_cast<FacadeSceneListener&>(*listener).sceneType);
    };
    facade().OpenSlot();
    EXPECT_EQ(opened, std::vector<RvSDK::SceneType>{RvSDK::SceneType::Slot});
}

TEST_F(GameSdkFacadeTest, AchievementDataIsTheLevelWithinItsSteps) {
    struct Case {
        std::optional<GameSdkFacade::AchieveData> data;
        std::int32_t level;
    };
    // With 7 and 3 the answer is 1, what is left of 7 after two steps of 3. A second number of 0
    // gives the 7 unchanged, and no data gives 0.
    const Case cases[] = {
        {GameSdkFacade::AchieveData{7, 3}, 1},
        {GameSdkFacade::AchieveData{7, 0}, 7},
        {std::nullopt, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GameSdkFacade::AchieveLevel(c.data), c.level);
}

TEST_F(GameSdkFacadeTest, TheNoviceTaskFailureOpensThePopupBox) {
    const auto& popup = RvSDK::PopupBoxModel::Instance();
    // The invite failure goes first, while the flag still has its initial value: true afterwards
    // means the popup was not asked for. The novice failure then turns it to false.
    FacadeLogListener(GameSdkFacade::kInviteTaskView).OnFail("offline");
    EXPECT_TRUE(popup.isLoading) << "not asked";
    FacadeLogListener(GameSdkFacade::kNoviceTaskView).OnFail("offline");
    EXPECT_FALSE(popup.isLoading) << "asked for without the loading toast";
    EXPECT_TRUE(log().Contains("GameSdkFacade: NoviceTaskView failed: offline"));
}

// The country change against a real server, logged in through the
// desktop device side.
class ChangeCountryCodeTest : public RvSDK::test::RewardServerTest {
protected:
    GameSdkFacade& facade() { return GameSdkFacade::Instance(); }
    static std::string Country() { return RvSDK::FrameConst::loginInfo()->accountDto.countryCode; }
    // Counts logins by their log line, so the first login from StartServerAndLogIn is already 1.
    int Logins() { return log().Count("DesktopLogin: logged in as user"); }
};

TEST_F(ChangeCountryCodeTest, WithoutAnAccountNothingIsSent) {
    facade().ChangeCountryCode();
    EXPECT_TRUE(log().Contains("GameSdkFacade: no account to move to another country"));
}

TEST_F(ChangeCountryCodeTest, TheServerMovesTheAccountAndTheFacadeLogsInAgain) {
    StartServerAndLogIn();
    // The account must start elsewhere, or the change to TH would prove nothing.
    ASSERT_NE(Country(), "TH");
    facade().ChangeCountryCode("TH");
    // No callback was passed, so the facade logs in again by itself, which makes the second login.
    ASSERT_TRUE(FramesUntil([&] { return Logins() == 2; }));
    EXPECT_TRUE(log().Contains("GameSdkFacade: country changed to TH"));
    EXPECT_EQ(Country(), "TH");
    // The server keeps it: a login after its restart answers it.
    StartServerAndLogIn();
    EXPECT_EQ(Country(), "TH");
}

TEST_F(ChangeCountryCodeTest, TheCallerHearsTheOutcomeAndARefusalChangesNothing) {
    StartServerAndLogIn();
    const std::string before = Country();
    std::vector<bool> heard;
    // Collects the outcomes in order. The malformed code adds none, which is why the list ends
    // with two entries for three calls.
    const auto done = [&](bool changed) { heard.push_back(changed); };
    // Not a country code: nothing is sent.
    facade().ChangeCountryCode("th", done);
    EXPECT_TRUE(log().Contains("GameSdkFacade: 'th' is not a country code"));
    // The server does not take the account from the query.
    auto forged = RvSDK::FrameConst::loginInfo();
    // Only the local record names another user; the server still knows the account that logged in,
    // finds the two differ, and refuses.
    ++forged->accountDto.userId;
    RvSDK::FrameConst::loginInfo(forged);
    facade().ChangeCountryCode("TH", done);
    ASSERT_TRUE(FramesUntil([&] { return heard.size() == 1; }));
    EXPECT_TRUE(log().Contains("GameSdkFacade: country change refused: the query names another account"));
    EXPECT_EQ(Country(), before);
    // The real id is put back, so the next request is one the server accepts.
    --forged->accountDto.userId;
    RvSDK::FrameConst::loginInfo(forged);
    facade().ChangeCountryCode("TH", done);
    ASSERT_TRUE(FramesUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The record already has the new country although no second login took place.
    EXPECT_EQ(Country(), "TH");
    // A few more frames give an unwanted login time to appear in the log before it is counted.
    Frames(5);
    EXPECT_EQ(Logins(), 1) << "the caller logs in again itself";
}

}  // namespace
}  // namespace game::test
