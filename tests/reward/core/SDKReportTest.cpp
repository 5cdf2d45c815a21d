/*
 * Checks which events the report helpers send to the native side, under which names and with which
 * text values. Tracked() lists the events recorded for one native method, so the tests can tell
 * the ReportEvent channel from the attribution channel, ReportAFEvent. Recorded events pile up
 * during a test, which is why the tests compare whole lists or look at what was added last. Two
 * further tests script the native answer, or give none, and watch the callbacks.
 */
#include "reward/core/services/SDKReport.h"

#include <functional>

#include <gtest/gtest.h>

#include "RewardTest.h"
#include "engine/storage/PlayerPrefs.h"
#include "reward/core/services/SDKExtendsAFReport.h"
#include "reward/core/services/TrackModel.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

using nlohmann::json;

class SDKReportTest : public RewardTest {};

// A report without values sends an empty object rather than null, and the log prints it as {}.
TEST_F(SDKReportTest, ANullMapIsReportedAndLoggedEmpty) {
    SDKReport::Report("level_menu");
    EXPECT_EQ(Tracked("ReportEvent"), (std::vector<TrackedEvent>{{"level_menu", json::object()}}));
    EXPECT_TRUE(log().Contains("level_menu values {} reported"));
}

TEST_F(SDKReportTest, EventsCarryTheirNamesAndParameters) {
    struct Case {
        const char* what;
        std::function<void()> report;
        TrackedEvent expected;
    };
    // Values travel as text. Durations get three decimals, so 1.5 becomes "1.500", while the
    // online time stays a whole number, "3". In the level pass row the level argument wins over
    // the caller's own entry: 12 replaces "old", and mode passes through.
    const std::vector<Case> cases = {
        {"login success",
         [] { SDKReport::TrackLogin(1.5, true); },
         {"sdk_login", {{"duration", "1.500"}, {"success", "success"}}}},
        {"login failure",
         [] { SDKReport::TrackLogin(0.25, false); },
         {"sdk_login", {{"duration", "0.250"}, {"success", "fail"}}}},
        {"double reward",
         [] { SDKReport::TrackDoubleReward(2, "slot_page"); },
         {"sdk_double_reward", {{"duration", "2.000"}, {"page", "slot_page"}}}},
        {"online time", [] { SDKReport::TrackOnlineTime(3); }, {"online_time", {{"duration", "3"}}}},
        {"achievement ad",
         [] { SDKReport::AchievementAdFailed(); },
         {"achievement_ad_failed", json::object()}},
        {"level start", [] { SDKReport::TrackGameIn(7); }, {"game_in", {{"level", "7"}}}},
        {"level pass keeps the caller's values",
         [] {
             SDKReport::TrackGamePass(12, Platform::TextMap{{"mode", "hard"}, {"level", "old"}});
         },
         {"game_pass", {{"level", "12"}, {"mode", "hard"}}}},
    };
    for (const auto& c : cases) {
        const std::size_t before = Tracked("ReportEvent").size();
        c.report();
        const auto events = Tracked("ReportEvent");
        // Exactly one new event per helper; a helper that reported twice would stop the test here.
        ASSERT_EQ(events.size(), before + 1) << c.what;
        EXPECT_EQ(events.back(), c.expected) << c.what;
        EXPECT_TRUE(log().Contains(c.expected.values.dump())) << c.what;
    }
}

TEST_F(SDKReportTest, KeyEventsKeepTheirPositionsAndReachBothChannels) {
    // The number in the name is the position counted from 1. The empty second entry is skipped
    // without closing the gap, so "C" is still key_event_3.
    SDKReport::TrackKeyEvent(std::vector<std::string>{"A", "", "C"});
    const std::vector<TrackedEvent> expected = {{"key_event_1", {{"value", "A"}}},
                                                {"key_event_3", {{"value", "C"}}}};
    EXPECT_EQ(Tracked("ReportEvent"), expected);
    EXPECT_EQ(Tracked("ReportAFEvent"), expected);

    // No list and an empty list both send nothing, so the count stays at the two events from
    // above.
    SDKReport::TrackKeyEvent(std::nullopt);
    SDKReport::TrackKeyEvent(std::vector<std::string>{});
    EXPECT_EQ(Tracked("ReportEvent").size(), 2u);
}

TEST_F(SDKReportTest, OnlyASuccessfulAdRebateCounts) {
    // The count stands at 4 before the first rebate. The failed one reports it unchanged; the
    // successful one raises it to 5 before reporting, so its own event already carries the new
    // value. The last check finds the same 5 in PlayerPrefs.
    SDKReport::AdRebateAddCount(4);
    SDKReport::TrackAdRebate(0.5, false);
    SDKReport::TrackAdRebate(0.75, true);
    const std::vector<TrackedEvent> expected = {
        {"ad_rebate", {{"duration", "0.500"}, {"success", "fail"}, {"AdRebateAddCount", "4"}}},
        {"ad_rebate", {{"duration", "0.750"}, {"success", "success"}, {"AdRebateAddCount", "5"}}},
    };
    EXPECT_EQ(Tracked("ReportEvent"), expected);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SDKReport::kCountKey), 5);
}

TEST_F(SDKReportTest, TheNativeAnswerPicksTheCallback) {
    struct Case {
        std::optional<std::vector<std::string>> reply;
        int successes;
        int failures;
    };
    // The first part of the answer decides and later parts, such as "offline", do not matter. An
    // unknown word calls neither callback. Every row needs a reply, because the failure messages
    // below read c.reply->front().
    const std::vector<Case> cases = {
        {std::vector<std::string>{"success"}, 1, 0},
        {std::vector<std::string>{"fail", "offline"}, 0, 1},
        {std::vector<std::string>{"later"}, 0, 0},
    };
    for (const auto& c : cases) {
        int successes = 0, failures = 0;
        const auto success = [&] { ++successes; };
        const auto fail = [&] { ++failures; };
        device().ScriptReply("ReportEvent", c.reply);
        device().ScriptReply("ReportUserProfile", c.reply);
        TrackModel::ReportEvent("start", {{"level", "1"}}, success, fail);
        TrackModel::ReportUserProfile({{"vip", "0"}}, success, fail);
        Frames(2);
        // Both operations share the two counters, so each expected call counts twice.
        EXPECT_EQ(successes, 2 * c.successes) << c.reply->front();
        EXPECT_EQ(failures, 2 * c.failures) << c.reply->front();
    }
}

TEST_F(SDKReportTest, TheAttributionChannelNeverCallsBack) {
    bool called = false;
    TrackModel::ReportAFEvent(
        "purchase", {{"value", "1"}}, [&] { called = true; }, [&] { called = true; });
    // This helper uses the same channel without callbacks, and its missing values also become an
    // empty object.
    SDKExtendsAFReport::Report("open");
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tracked("ReportAFEvent"),
              (std::vector<TrackedEvent>{{"purchase", {{"value", "1"}}}, {"open", json::object()}}));
    // Unlike SDKReport::Report, this path writes no SDKReport line to the log.
    EXPECT_EQ(log().Count("SDKReport"), 0);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
