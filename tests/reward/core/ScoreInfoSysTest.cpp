/*
 * Checks the coin system from the booking calls in ScoreSysModel to the balance cache and
 * listeners in ScoreInfoSys. A booking sends text to the native side and reports back through a
 * success or a fail callback; it does not touch the cache. A refresh asks for every coin system's
 * balance, stores the answers by sysCode and tells the listeners. The server tests log in first,
 * as that connects the device side to the server. The others queue scripted replies before making
 * the call that consumes them.
 */
#include "reward/core/services/ScoreInfoSys.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RewardTest.h"
#include "apps/game/GameStartup.h"
#include "apps/reward-server/RewardServer.h"
#include "engine/core/Paths.h"
#include "platform/web/RewardServerAddress.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/ScoreSysModel.h"
#include "reward/core/services/WithdrawModel.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRewardServer.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

using nlohmann::json;
using Parts = std::vector<std::string>;
using test_support::operator<<;

// What one operation's callbacks received.
template <class T>
struct Outcome {
    // Kept as a list, so that a callback that fires twice can be seen.
    std::vector<T> successes;
    int fails = 0;
    // True after either kind of callback, so a wait on it also ends on a failure.
    bool answered() const { return !successes.empty() || fails > 0; }
};

// Both callbacks share ownership of the outcome, so an answer that arrives after the caller has
// stopped waiting still writes to a live object.
template <class T>
std::pair<ScoreSysModel::Success<T>, ScoreSysModel::Fail> Recorder(
    const std::shared_ptr<Outcome<T>>& outcome) {
    return {[outcome](const T& value) { outcome->successes.push_back(value); },
            [outcome] { ++outcome->fails; }};
}

// The coin system against the desktop device side, which answers from a
// real reward server on 127.0.0.1 once logged in, or from scripted replies.
class ScoreInfoSysTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        game_app::InstallSeams();
        // The id is kept so that a test can remove this listener. It is the first one a test adds,
        // so it hears a balance before those added in the test body.
        scoreListener_ = ScoreInfoSys::scoreSyncListener.Add(
            [this](const std::string& sysCode, double coin) { heard_.emplace_back(sysCode, coin); });
    }
    void TearDown() override {
        // The server goes first, because its settings were made from the fixture's temporary
        // directory.
        server_.reset();
        RewardTest::TearDown();
    }

    // The address has to be set before SDKInit, which logs in through it. Both callbacks set
    // answered, so a refused login ends the wait at once and then fails on ok. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void StartServerAndLogIn() {
        server_ = test_support::StartTestServer(test_support::TestServerSettings(tempDir()));
        ASSERT_TRUE(server_);
        Platform::RewardServerAddress::Set(server_->url() + "/");
        bool answered = false, ok = false;
        RvSDK::SDKInit([&](const LoginInfo&) { answered = ok = true; }, [&] { answered = true; }, false);
        ASSERT_TRUE(FramesUntil([&] { return answered; }));
        ASSERT_TRUE(ok);
    }

    // Runs one operation to its answer, and a few frames more so that a
    // second callback would show.
    template <class T, class Start>
    std::shared_ptr<Outcome<T>> Run(Start start) {
        auto outcome = std::make_shared<Outcome<T>>();
        auto [success, fail] = Recorder(outcome);
        start(std::move(success), std::move(fail));
        // An EXPECT rather than an ASSERT, as the function returns a value. After a timeout it
        // returns an empty outcome, so callers check the number of successes or use at(0), which
        // throws, before they read a result.
        EXPECT_TRUE(FramesUntil([&] { return outcome->answered(); }));
        Frames(3);
        EXPECT_EQ(outcome->successes.size() + outcome->fails, 1u);
        return outcome;
    }
    std::shared_ptr<Outcome<SceneAdSdkCreditsModel>> Add(double amount) {
        return Run<SceneAdSdkCreditsModel>([amount](auto success, auto fail) {
            ScoreSysModel::AddUserScore("coin", "level", "level 3", amount, std::move(success),
                                        std::move(fail));
        });
    }
    std::shared_ptr<Outcome<SceneAdSdkCreditsModel>> Sub(double amount) {
        return Run<SceneAdSdkCreditsModel>([amount](auto success, auto fail) {
            ScoreSysModel::SubUserScore("coin", "shop", "hat", amount, std::move(success), std::move(fail));
        });
    }
    // Refreshes every balance and waits for both coin systems' answers.
    void Refresh() {
        // Old entries would satisfy the wait too early. Two new ones mean that both "coin" and
        // "cash" have answered.
        heard_.clear();
        ScoreInfoSys::UpdateUserAllScoreInfo();
        ASSERT_TRUE(FramesUntil([&] { return heard_.size() == 2; }));
    }
    double Cached(const std::string& sysCode) {
        const auto model = ScoreInfoSys::GetUserScoreInfoBySysCode(sysCode);
        EXPECT_TRUE(model) << sysCode;
        // A balance that is not cached fails the check above and gives -1, so the caller gets no
        // access through an empty result.
        return model ? model->coin : -1;
    }
    // The balances the listeners heard, by coin system.
    std::map<std::string, double> HeardBySysCode() const { return {heard_.begin(), heard_.end()}; }
    // Counts from the start of the test, including calls made during the login.
    int Calls(const std::string& method) {
        const auto& calls = device().calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](auto& c) { return c.method == method; }));
    }

    // Null in the tests that work with scripted replies.
    std::unique_ptr<reward_server::RewardServer> server_;
    // Every announcement in the order heard, duplicates included.
    std::vector<std::pair<std::string, double>> heard_;
    int scoreListener_ = 0;
};

TEST_F(ScoreInfoSysTest, BalancesAddUpOnTheServerAndReachTheCacheOnRefresh) {
    StartServerAndLogIn();
    ScoreInfoSys::InitUserScoreInfo();
    // The coin settings and the balances arrive as separate answers, so the wait covers both.
    ASSERT_TRUE(FramesUntil([&] { return ScoreInfoSys::coinConfigArr && heard_.size() == 2; }));
    ASSERT_EQ(ScoreInfoSys::coinConfigArr->size(), 2u);
    EXPECT_EQ(ScoreInfoSys::coinConfigArr->at(0).sysCode, "coin");
    EXPECT_EQ(ScoreInfoSys::coinConfigArr->at(1).withdrawAble, 1);
    EXPECT_EQ(HeardBySysCode(), (std::map<std::string, double>{{"coin", 0}, {"cash", 0}}));

    const auto first = Add(12.5);
    ASSERT_EQ(first->successes.size(), 1u);
    const SceneAdSdkCreditsModel& credits = first->successes[0];
    EXPECT_EQ(credits.optCoin, 12.5);
    ASSERT_TRUE(credits.userCoin && credits.userCoinDetail);
    EXPECT_EQ(credits.userCoin->sysCode, "coin");
    EXPECT_EQ(credits.userCoinDetail->beforeCoin, 0);
    EXPECT_EQ(credits.userCoinDetail->actualCoin, 12.5);
    EXPECT_FALSE(credits.userCoinDetail->requestNo.empty());
    // The server keeps the running balance: 0 + 12.5 = 12.5, then 12.5 + 7.5 = 20. These amounts
    // are exact in binary, so comparing doubles with == is sound.
    ASSERT_EQ(Add(7.5)->successes.at(0).userCoinDetail->actualCoin, 20);
    // Bookings leave the cache alone until a refresh.
    EXPECT_EQ(Cached("coin"), 0);
    Refresh();
    EXPECT_EQ(Cached("coin"), 20);
    EXPECT_EQ(ScoreInfoSys::GetUserScoreInfoBySysCode("coin")->totalAdd, 20);

    const auto taken = Sub(5);
    ASSERT_EQ(taken->successes.size(), 1u);
    EXPECT_EQ(taken->successes[0].userCoinDetail->beforeCoin, 20);
    EXPECT_EQ(taken->successes[0].userCoinDetail->actualCoin, 15);
    Refresh();
    EXPECT_EQ(HeardBySysCode(), (std::map<std::string, double>{{"coin", 15}, {"cash", 0}}));
    EXPECT_EQ(Cached("coin"), 15);
    // totalAdd sums only what was added. The 5 taken away lowers the balance from 20 to 15 and
    // leaves the total at 20.
    EXPECT_EQ(ScoreInfoSys::GetUserScoreInfoBySysCode("coin")->totalAdd, 20);
}

TEST_F(ScoreInfoSysTest, ASubBelowZeroIsRefusedAndLeavesTheBalances) {
    StartServerAndLogIn();
    ASSERT_EQ(Add(10)->successes.size(), 1u);
    Refresh();
    ASSERT_EQ(Cached("coin"), 10);
    // Emptied so that the check below can show that a refused booking announces nothing.
    heard_.clear();

    const auto refused = Sub(10.5);
    EXPECT_EQ(refused->fails, 1);
    EXPECT_TRUE(refused->successes.empty());
    EXPECT_TRUE(log().Contains("refused with code 1005"));
    EXPECT_TRUE(log().Contains("ScoreSysModel SubUserScore: the native side answered a failure"));
    EXPECT_EQ(Cached("coin"), 10);
    EXPECT_TRUE(heard_.empty());
    // The first cache check could pass merely because bookings never touch the cache. Asking the
    // server again shows that its balance is still 10.
    Refresh();
    EXPECT_EQ(Cached("coin"), 10);
}

TEST_F(ScoreInfoSysTest, QueriesByCodeAndNewCoinSystemsAnswerFromTheServer) {
    StartServerAndLogIn();
    Add(3);
    // The success value is the raw data text, which the test parses itself. "level" is the code
    // that Add() books under, so the one booking of 3 is found.
    const auto byCode = Run<std::string>([](auto success, auto fail) {
        ScoreSysModel::GetUserCoinInfoSysCode("coin", "level", std::move(success), std::move(fail));
    });
    ASSERT_EQ(byCode->successes.size(), 1u);
    const json data = json::parse(byCode->successes[0]);
    EXPECT_EQ(data.at("times"), 1);
    EXPECT_EQ(data.at("coin"), 3.0);

    const auto generated = Run<SceneAdSdkCoinConfig>([](auto success, auto fail) {
        ScoreSysModel::GenerateCoinSysCode("cash", std::move(success), std::move(fail));
    });
    ASSERT_EQ(generated->successes.size(), 1u);
    EXPECT_EQ(generated->successes[0].sysCode, "cash");
    // The same flag that the settings list gives for the second coin system.
    EXPECT_EQ(generated->successes[0].withdrawAble, 1);
}

TEST_F(ScoreInfoSysTest, AmountsGoToTheNativeSideAsShortestDecimalText) {
    struct Case {
        double amount;
        const char* text;
    };
    // Each text is the shortest that reads back as the same double: 0.1 stays "0.1" without the
    // digits of its binary value, 1000 gets no decimal point, and 1e20 turns to exponent form.
    for (const Case& c :
         {Case{1000, "1000"}, Case{12.5, "12.5"}, Case{0.1, "0.1"}, Case{5.6, "5.6"}, Case{1e20, "1e+20"}}) {
        device().ScriptReply("AddUserScore", Parts{"fail"});
        ScoreSysModel::AddUserScore("coin", "level", "note", c.amount, nullptr, nullptr);
        const auto& call = device().calls().back();
        ASSERT_EQ(call.method, "AddUserScore");
        // The amount is the fourth argument, after the coin system, the code and the note.
        // std::get throws if it was passed as anything but a string.
        EXPECT_EQ(std::get<std::string>(call.args.at(3)), c.text) << c.amount;
    }
}

struct BadReplyCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    Parts reply;
    // A part of the error line that this reply has to cause.
    const char* logged;
};

class ScoreInfoSysBadReplyTest : public ScoreInfoSysTest,
                                 public ::testing::WithParamInterface<BadReplyCase> {};

TEST_P(ScoreInfoSysBadReplyTest, IsAFailureWithAnErrorLineAndNoCacheChange) {
    const BadReplyCase& c = GetParam();
    // Both operations get the same broken reply, which shows that they treat it alike: one failure
    // callback and one error line each, two lines in all.
    device().ScriptReply("GetUserCoinInfo", c.reply);
    device().ScriptReply("GetCoinConfigList", c.reply);
    const auto info = Run<SceneAdSdkCoinModel>([](auto success, auto fail) {
        ScoreSysModel::GetUserCoinInfo("coin", std::move(success), std::move(fail));
    });
    EXPECT_EQ(info->fails, 1);
    const auto list = Run<std::vector<SceneAdSdkCoinConfig>>([](auto success, auto fail) {
        ScoreSysModel::GetCoinConfigList(std::move(success), std::move(fail));
    });
    EXPECT_EQ(list->fails, 1);
    EXPECT_TRUE(log().Contains(c.logged));
    EXPECT_EQ(log().Count(engine::LogType::Error), 2);
    // Neither the settings list nor the balance cache may keep anything from a broken answer.
    EXPECT_FALSE(ScoreInfoSys::coinConfigArr);
    EXPECT_TRUE(ScoreInfoSys::coinModelDic.empty());
}

// The three replies fail at successive stages: no data after the marker, data that does not parse,
// and valid JSON whose coin is text instead of a number. For the unparsable one the log gives just
// the length, 5 for "{coin", and not the data.
INSTANTIATE_TEST_SUITE_P(
    Replies, ScoreInfoSysBadReplyTest,
    ::testing::Values(BadReplyCase{"noData", {"success"}, "the success answer carries no data"},
                      BadReplyCase{"notJson", {"success", "{coin"}, "the data is not JSON (5 characters)"},
                      BadReplyCase{
                          "wrongShape", {"success", R"({"coin":"much","sysCode":"coin"})"}, "wrong shape"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreInfoSysTest, OnlyTheMarkersCallBack) {
    struct Case {
        const char* name;
        std::optional<Parts> reply;  // nullopt: never answered
    };
    // With an unknown status or no answer at all, neither callback runs, so a caller must not
    // count on hearing back. Run() would fail here because it expects an answer, hence the fixed
    // five frames.
    for (const Case& c : {Case{"other status", Parts{"pending", "{}"}}, Case{"no answer", std::nullopt}}) {
        device().ScriptReply("GetUserCoinInfo", c.reply);
        auto outcome = std::make_shared<Outcome<SceneAdSdkCoinModel>>();
        auto [success, fail] = Recorder(outcome);
        ScoreSysModel::GetUserCoinInfo("coin", std::move(success), std::move(fail));
        Frames(5);
        EXPECT_FALSE(outcome->answered()) << c.name;
    }
    EXPECT_TRUE(
        log().Contains("ScoreSysModel GetUserCoinInfo: the answer is neither a success nor a failure"));
    EXPECT_TRUE(ScoreInfoSys::coinModelDic.empty());
}

TEST_F(ScoreInfoSysTest, AddingWithoutSuccessNeverReadsTheReply) {
    // The data is broken on purpose. With no success callback nobody needs it, so it is not
    // parsed, and neither a failure nor an error line results. The same reply with a success
    // callback, further down, gives one of each.
    device().ScriptReply("AddUserScore", Parts{"success", "not json"});
    auto outcome = std::make_shared<Outcome<SceneAdSdkCreditsModel>>();
    ScoreSysModel::AddUserScore("coin", "level", "", 1, nullptr, [outcome] { ++outcome->fails; });
    Frames(5);
    EXPECT_EQ(outcome->fails, 0);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    device().ScriptReply("AddUserScore", Parts{"success", "not json"});
    EXPECT_EQ(Add(1)->fails, 1);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}

TEST_F(ScoreInfoSysTest, TwoAnswersForOneSysCodeKeepTheLater) {
    // Scripted replies are used in the order queued, one for each of the two balance requests.
    // Both name "coin", so the second overwrites the first in the cache while the listeners hear
    // both, 5 and then 7. The first also shows that an answer without totalAdd is accepted.
    device().ScriptReply("GetUserCoinInfo", Parts{"success", R"({"sysCode":"coin","coin":5})"});
    device().ScriptReply("GetUserCoinInfo", Parts{"success", R"({"sysCode":"coin","coin":7,"totalAdd":9})"});
    ScoreInfoSys::UpdateUserAllScoreInfo();
    ASSERT_TRUE(FramesUntil([&] { return heard_.size() == 2; }));
    using Heard = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(heard_, (Heard{{"coin", 5}, {"coin", 7}}));
    ASSERT_EQ(ScoreInfoSys::coinModelDic.size(), 1u);
    EXPECT_EQ(ScoreInfoSys::coinModelDic.at("coin").totalAdd, 9);
    EXPECT_EQ(Cached("coin"), 7);
}

TEST_F(ScoreInfoSysTest, UpdateScoreAlwaysNotifiesAndChangesOnlyACachedBalance) {
    // "gem" has no cached balance, so the listeners hear the 4 but no entry is made for it.
    ScoreInfoSys::UpdateScore("gem", 4);
    EXPECT_FALSE(ScoreInfoSys::GetUserScoreInfoBySysCode("gem"));
    ScoreInfoSys::coinModelDic["coin"] = SceneAdSdkCoinModel{.coin = 1, .sysCode = "coin", .totalAdd = 3};
    ScoreInfoSys::UpdateScore("coin", 2.5);
    EXPECT_EQ(Cached("coin"), 2.5);
    // Only the coin amount of a cached entry changes; its other fields stay as they were.
    EXPECT_EQ(ScoreInfoSys::coinModelDic.at("coin").totalAdd, 3);
    using Heard = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(heard_, (Heard{{"gem", 4}, {"coin", 2.5}}));
}

TEST_F(ScoreInfoSysTest, AListenerRemovedWhileTheBalanceIsAnnouncedIsNotCalled) {
    int later = 0, laterId = 0;
    ScoreInfoSys::scoreSyncListener.Add([&](const std::string&, double) {
        // The recorder from SetUp runs first and has already noted the balance. This listener then
        // removes both it and the one after it, which must be skipped although the round has
        // begun. laterId is captured by reference, because it gets its value only after this
        // listener is added.
        ScoreInfoSys::scoreSyncListener.Remove(scoreListener_);
        ScoreInfoSys::scoreSyncListener.Remove(laterId);
    });
    laterId = ScoreInfoSys::scoreSyncListener.Add([&](const std::string&, double) { ++later; });
    ScoreInfoSys::UpdateScore("coin", 1);
    EXPECT_EQ(heard_.size(), 1u);  // called before the remover ran
    EXPECT_EQ(later, 0);
    // The remover runs again with ids that are already gone, so removing an unknown id has to be
    // harmless.
    ScoreInfoSys::UpdateScore("coin", 2);
    EXPECT_EQ(heard_.size(), 1u);
}

TEST_F(ScoreInfoSysTest, WithoutSettingsNoBalanceIsAskedFor) {
    // The cached settings have to be dropped first, or the new root would never be read. The
    // temporary directory holds no settings asset, so Instance() answers null and there is no list
    // of coin systems to ask about.
    SDKConfig::ResetForTests();
    engine::Paths::SetAssetsRoot(tempDir());
    ScoreInfoSys::UpdateUserAllScoreInfo();
    engine::Paths::SetAssetsRoot({});
    Frames(3);
    EXPECT_EQ(Calls("GetUserCoinInfo"), 0);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(ScoreInfoSysTest, WithdrawalRefreshesTheBalancesBeforeItsCallback) {
    StartServerAndLogIn();
    Add(8);
    // The parts of the answer reach the callback joined by "|", as checked below.
    device().ScriptReply("OpenWithdraw", Parts{"closed", "{\"amount\":1}"});
    std::optional<std::string> answer;
    int asked = -1;
    WithdrawModel::OpenWithdraw("cash", [&](const std::string& text) {
        answer = text;
        // Taken inside the callback to prove the order: both balance requests have gone out by
        // then, though their answers come later, hence the second wait. The total of 2 also shows
        // that neither the login nor Add() asked for a balance.
        asked = Calls("GetUserCoinInfo");
    });
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, "closed|{\"amount\":1}");
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(FramesUntil([&] { return heard_.size() == 2; }));
    EXPECT_EQ(Cached("coin"), 8);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
