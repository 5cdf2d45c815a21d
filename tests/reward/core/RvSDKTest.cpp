/*
 * Runs the SDK's login, and what follows from it, against replies scripted on a fake device. A
 * reply is a list of text parts: a status, then the login record as JSON, then an optional ad
 * header. The tests read the result from the callbacks, from FrameConst, from the tracked events
 * and from the log. Later tests cover the scene switches the record carries, the steps a login
 * starts, the offline time worked out from stored launch and pause times, and the second login
 * that leaves the first one's data in place.
 */
#include "reward/core/services/RvSDK.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "RewardTest.h"
#include "apps/game/GameStartup.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/web/ExtendsUserData.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/services/TimerManager.h"
#include "reward/core/views/OfflineBoxModel.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;
using Platform::SDKGaming;
using Parts = std::vector<std::string>;

// The server's login record.
std::string Record(const std::string& country, const json& flags = json::object(),
                   const std::string& token = "token-1") {
    // The currency and symbol are placeholders that no row of the currency table yields, so a test
    // can tell a value the table filled in from one the server sent: "US" ends as USD, while "zz"
    // keeps XXX.
    return json{{"accountDto",
                 {{"accessToken", token}, {"countryCode", country}, {"currency", "XXX"}, {"symbol", "x"}}},
                {"configDto", {{"gameScenesMap", flags}}}}
        .dump();
}

// Counts the calls instead of flagging them, so a callback that runs twice, or a success followed
// by a failure, shows up in the checks.
struct Outcome {
    int successes = 0;
    int failures = 0;
    std::optional<LoginInfo> received;
    bool answered() const { return successes + failures > 0; }
};

class RvSDKTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        game_app::InstallSeams();  // as the game's start-up does
    }
    // Logs in against the device's scripted reply (none: it never answers)
    // and runs frames until a callback ran, at most `frames` when none is expected.
    std::shared_ptr<Outcome> Login(std::optional<Parts> reply, bool isAutoInitScoreInfo = false,
                                   bool expectAnswer = true) {
        device().ScriptReply("SDKInit", std::move(reply));
        // Both callbacks hold a share of the counters, so an answer that comes after this method
        // has returned still writes to a living object.
        auto outcome = std::make_shared<Outcome>();
        RvSDK::SDKInit(
            [outcome](const LoginInfo& info) {
                ++outcome->successes;
                outcome->received = info;
            },
            [outcome] { ++outcome->failures; }, isAutoInitScoreInfo);
        // A fatal assertion cannot be used in a function that returns a value. A timeout is
        // therefore recorded as a failure and the caller still gets the outcome, with both counts
        // at zero.
        if (expectAnswer)
            EXPECT_TRUE(FramesUntil([&] { return outcome->answered(); }));
        else
            Frames(5);
        return outcome;
    }
    // Picks the login events out of everything reported, in the order they were sent, so other
    // events such as the online time do not upset the counts.
    std::vector<TrackedEvent> LoginEvents() const {
        std::vector<TrackedEvent> events;
        for (auto& e : Tracked("ReportEvent"))
            if (e.name == "sdk_login") events.push_back(e);
        return events;
    }
};

TEST_F(RvSDKTest, ASuccessStoresTheRecordAndTheAdHeaderOfAThirdPart) {
    // A header set beforehand shows both rules: a reply of two parts leaves it alone, and one of
    // three parts replaces it.
    FrameConst::AdHeader("old-header");
    auto two = Login(Parts{"success", Record("US")});
    EXPECT_EQ(two->successes, 1);
    EXPECT_EQ(two->failures, 0);
    ASSERT_TRUE(FrameConst::loginInfo());
    EXPECT_EQ(FrameConst::AdHeader(), "old-header");
    // The callback gets the same record that is stored, compared as JSON so that every serialized
    // field counts.
    EXPECT_EQ(two->received->ToJson(), FrameConst::loginInfo()->ToJson());

    auto three = Login(Parts{"success", Record("BR", json::object(), "token-2"), R"({"h":"new"})"});
    EXPECT_EQ(three->successes, 1);
    EXPECT_EQ(FrameConst::AdHeader(), R"({"h":"new"})");
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.accessToken, "token-2");

    const auto events = LoginEvents();
    ASSERT_EQ(events.size(), 2u);
    for (const auto& e : events) EXPECT_EQ(e.values["success"], "success");
    // The login sends the SDK settings to the native side.
    const auto& calls = device().calls();
    // Finds the first of the two login calls. Its first argument must hold a string with JSON in
    // it, as std::get throws for any other type.
    const auto call = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.method == "SDKInit"; });
    ASSERT_NE(call, calls.end());
    EXPECT_EQ(json::parse(std::get<std::string>(call->args.front()))["prdid"], "slicegame");
}

TEST_F(RvSDKTest, TheCountryPicksItsCurrencyWhateverItsCase) {
    struct Case {
        const char* country;
        const char* code;
        const char* currency;
        const char* symbol;
    };
    // Each row gives the country as sent, then the code, currency and symbol expected afterwards.
    // "Th" arrives with XXX and x, is stored as TH, and takes THB and its sign from the table.
    const Case cases[] = {
        {"id", "ID", "IDR", "Rp"},
        {"Th", "TH", "THB", "฿"},
        {"US", "US", "USD", "$"},
        {"zz", "ZZ", "XXX", "x"},  // no row: the server's currency stays
    };
    // Pins the size of the table, so adding or removing a currency means changing this number too.
    EXPECT_EQ(RvSDK::Currencys().size(), 15u);
    for (const auto& c : cases) {
        Login(Parts{"success", Record(c.country)});
        // Read again after each login, because every login stores a new record.
        const AccountDto& account = FrameConst::loginInfo()->accountDto;
        EXPECT_EQ(account.countryCode, c.code) << c.country;
        EXPECT_EQ(account.currency, c.currency) << c.country;
        EXPECT_EQ(account.symbol, c.symbol) << c.country;
    }
}

TEST_F(RvSDKTest, AFailureReplyCallsFailAndTracksIt) {
    auto outcome = Login(Parts{"fail", "no network"});
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->successes, 0);
    EXPECT_FALSE(FrameConst::loginInfo());
    ASSERT_EQ(LoginEvents().size(), 1u);
    EXPECT_EQ(LoginEvents()[0].values["success"], "fail");
}

TEST_F(RvSDKTest, ASuccessWithoutAReadableRecordIsAFailure) {
    // All of these claim success but carry no usable record: the part is absent, is not JSON, is
    // an array instead of an object, or has text where the account object belongs. The last also
    // brings a header, which must not be kept when its record is refused.
    const std::vector<Parts> replies = {
        {"success"},
        {"success", "not json"},
        {"success", "[1,2]"},
        {"success", R"({"accountDto":"x"})", "header"},
    };
    for (const auto& reply : replies) {
        // Cleared for each reply, so the error counted below belongs to this one.
        log().Clear();
        auto outcome = Login(reply);
        EXPECT_EQ(outcome->failures, 1) << reply.size();
        EXPECT_EQ(outcome->successes, 0) << reply.size();
        EXPECT_GE(log().Count(engine::LogType::Error), 1) << reply.size();
    }
    EXPECT_FALSE(FrameConst::loginInfo());
    EXPECT_FALSE(FrameConst::AdHeader());
    const auto events = LoginEvents();
    // The events pile up over the loop: four replies, four events, all marked as failures.
    ASSERT_EQ(events.size(), replies.size());
    for (const auto& e : events) EXPECT_EQ(e.values["success"], "fail");
}

TEST_F(RvSDKTest, AReplyThatIsNoAnswerChangesNothing) {
    // The first entry is a device that stays silent. The second has a good record but a status
    // that is neither success nor fail, so the status alone decides that it is ignored.
    const std::vector<std::optional<Parts>> replies = {std::nullopt, Parts{"pending", Record("US")}};
    for (const auto& reply : replies) {
        auto outcome = Login(reply, false, false);
        EXPECT_FALSE(outcome->answered());
    }
    EXPECT_FALSE(FrameConst::loginInfo());
    EXPECT_TRUE(LoginEvents().empty());
}

TEST_F(RvSDKTest, TheTokenAndTheAdHeaderNeverReachTheLog) {
    const std::string token = "tok-7f3a9c";
    const std::string header = "hdr-91c2e4";
    // A full login with the score step switched on, so the lines logged by the later steps are
    // searched as well.
    Login(Parts{"success", Record("US", json{{"client_json", 1}}, token), header}, true);
    // The JSON breaks off right after the token, with its braces still open. Parsing fails on a
    // text that contains the token, which covers the error path, where quoting the input would
    // give it away.
    Login(Parts{"success", R"({"accountDto":{"accessToken":")" + token + "\"", header});
    // Makes sure the first login went through; otherwise the search below would pass without
    // having seen a successful one.
    ASSERT_TRUE(FrameConst::loginInfo());
    for (const auto& line : log().lines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(header), std::string::npos) << line.text;
    }
}

TEST_F(RvSDKTest, ScenesOpenOnlyWhenTheirSwitchIsOne) {
    const SceneType all[] = {SceneType::FloatBox,   SceneType::BubbleBox,   SceneType::PopupBox,
                             SceneType::OfflineBox, SceneType::SignIn,      SceneType::Slot,
                             SceneType::Turntable,  SceneType::ScratchCard, SceneType::Balance};
    // With no login there are no switches, and every scene is closed.
    for (SceneType type : all) EXPECT_FALSE(RvSDK::SceneEntrance(type)) << SceneTypeName(type);

    // Only the exact value 1 opens a scene; 0 and 2 both keep it closed. The keys differ from the
    // scene names in places: Checkin governs SignIn, LuckyWheel governs Turntable and LuckyScratch
    // governs ScratchCard.
    const json flags = {
        {"Openbox__float", 1}, {"Openbox__bubble", 1}, {"Openbox__popup", 0}, {"Openbox__offline", 2},
        {"Slot", 1},           {"LuckyScratch", 1},    {"Checkin", 1},        {"LuckyWheel", 2},
        {"Balance", 1}};
    Login(Parts{"success", Record("US", flags)});
    const std::pair<SceneType, bool> expected[] = {
        {SceneType::FloatBox, true},
        {SceneType::BubbleBox, true},
        {SceneType::PopupBox, false},
        {SceneType::OfflineBox, false},
        {SceneType::Slot, true},
        {SceneType::ScratchCard, true},
        {SceneType::SignIn, true},
        {SceneType::Turntable, false},
        // No switch of its own: kept closed.
        {SceneType::Balance, false},
    };
    for (const auto& [type, open] : expected)
        EXPECT_EQ(RvSDK::SceneEntrance(type), open) << SceneTypeName(type);
}

TEST_F(RvSDKTest, TheStepsAfterALoginFollowTheSwitchesAndSettings) {
    int scoreInfo = 0, signIn = 0;
    // The hooks count into locals by reference, so they are valid only while this test runs.
    Platform::ExtendsUserData::hooks.requestBonusPool = [&](auto) { ++scoreInfo; };
    const SceneType& offlineBox = OfflineBoxModel::Instance().sceneType;  // set when it opens
    RvSDK::signInAutoShow = [&] { ++signIn; };
    auto& scene = SDKConfig::Instance()->sceneCfg;
    scene.isAutoPopSignIn = true;
    scene.isAutoPopOfflineBox = true;
    const json flags = {{"Openbox__offline", 1}, {"Checkin", 1}};

    // The last argument asks for the score step, which shows here as one bonus pool request.
    Login(Parts{"success", Record("US", flags)}, true);
    EXPECT_EQ(scoreInfo, 1);
    EXPECT_EQ(offlineBox, SceneType::OfflineBox);  // first start: no offline time, threshold 0
    EXPECT_EQ(signIn, 1);

    scene.isAutoPopOfflineBox = false;
    // The model keeps the scene type of its last opening, so it is reset; otherwise the check
    // below would see the first login's box.
    OfflineBoxModel::Instance().sceneType = SceneType::None;
    Login(Parts{"success", Record("US", flags)}, false);
    // This login did not ask for the score step, so the count stays at 1, while the calendar opens
    // again without the offline box.
    EXPECT_EQ(scoreInfo, 1);
    EXPECT_EQ(offlineBox, SceneType::None);
    EXPECT_EQ(signIn, 2);

    // The calendar needs both its switch and its setting.
    scene.isAutoPopSignIn = false;
    // Two logins, each with one of the two conditions off: first the setting, then the switch.
    // Neither may raise the count above 2.
    Login(Parts{"success", Record("US", flags)});
    scene.isAutoPopSignIn = true;
    Login(Parts{"success", Record("US", json{{"Openbox__offline", 1}, {"Checkin", 0}})});
    EXPECT_EQ(signIn, 2);
}

TEST_F(RvSDKTest, TheOfflineBoxOpensFromTheThresholdOn) {
    struct Case {
        const char* pause;
        bool opens;
    };
    // The offline time is launch minus pause. With the launch at 12:00:00, a pause at 11:00:01
    // gives 3599 seconds and stays under the threshold of 3600, while 11:00:00 gives exactly 3600
    // and opens the box.
    const Case cases[] = {{"2026-03-10 11:00:01", false}, {"2026-03-10 11:00:00", true}};
    auto& scene = SDKConfig::Instance()->sceneCfg;
    scene.isAutoPopOfflineBox = true;
    scene.autoPopOfflineBoxInternalSeconds = 3600;
    for (const auto& c : cases) {
        // Clears what an earlier round or test left in the model, so only this login can set it.
        OfflineBoxModel::Instance().sceneType = SceneType::None;
        PlayerPrefs::SetString(SDKGaming::kLaunchTimeKey, "2026-03-10 12:00:00");
        PlayerPrefs::SetString(SDKGaming::kPauseTimeKey, c.pause);
        Login(Parts{"success", Record("US", json{{"Openbox__offline", 1}})});
        EXPECT_EQ(OfflineBoxModel::Instance().sceneType == SceneType::OfflineBox, c.opens) << c.pause;
    }
}

TEST_F(RvSDKTest, TheFirstOfflineTimeIsZeroAndStoresThePause) {
    // With no stored pause the offline time is 0, and the box may open when that is at least the
    // threshold: -1 and 0 pass, 1 does not.
    const std::pair<double, bool> thresholds[] = {{-1, true}, {0, true}, {1, false}};
    for (const auto& [threshold, opens] : thresholds) {
        // The check itself stores a pause time, so the key has to go before each round to make it
        // a first start again.
        PlayerPrefs::DeleteKey(SDKGaming::kPauseTimeKey);
        SDKConfig::Instance()->sceneCfg.autoPopOfflineBoxInternalSeconds = threshold;
        EXPECT_EQ(RvSDK::CanPopOfflineBox(), opens) << threshold;
        EXPECT_FALSE(PlayerPrefs::GetString(SDKGaming::kPauseTimeKey).empty());
    }
    PlayerPrefs::DeleteKey(SDKGaming::kPauseTimeKey);
    EXPECT_EQ(RvSDK::GetOfflineTime(), 0);
    // The stored pause is now, in the host's own format.
    EXPECT_LE(std::abs(RvSDK::GetOfflineTime()), 2);
}

TEST_F(RvSDKTest, OfflineTimeAfterLosingFocusIsNegative) {
    PlayerPrefs::SetString(SDKGaming::kLaunchTimeKey, "2026-01-01 08:00:00");
    // Losing focus stores the current time as the pause. The launch set above lies earlier, so
    // launch minus pause falls below zero and is not clamped.
    host().OnApplicationFocus(false);
    EXPECT_LT(RvSDK::GetOfflineTime(), 0);

    // A launch time that cannot be parsed counts as no offline time, and the log quotes the text.
    PlayerPrefs::SetString(SDKGaming::kLaunchTimeKey, "yesterday");
    EXPECT_EQ(RvSDK::GetOfflineTime(), 0);
    EXPECT_TRUE(log().Contains("cannot read the launch time 'yesterday'"));
}

TEST_F(RvSDKTest, LoginAgainHandsOverTheRecordButKeepsTheLogin) {
    Login(Parts{"success", Record("US", json::object(), "first")}, false);
    // Taken after the first login, so the last check can show that logging in again reports no
    // event at all, whether it succeeds or fails.
    const std::size_t events = Tracked("ReportEvent").size();
    struct Case {
        Parts reply;
        int successes;
        int failures;
    };
    // One good reply with another country, token and header, then a broken record, then a plain
    // failure. Each must end in exactly one callback.
    const std::vector<Case> cases = {
        {{"success", Record("BR", json::object(), "second"), "other-header"}, 1, 0},
        {{"success", "{broken"}, 0, 1},
        {{"fail"}, 0, 1},
    };
    for (const auto& c : cases) {
        device().ScriptReply("LoginAgain", c.reply);
        Outcome outcome;
        RvSDK::LoginAgain(
            [&](const LoginInfo& info) {
                ++outcome.successes;
                outcome.received = info;
            },
            [&] { ++outcome.failures; });
        EXPECT_TRUE(FramesUntil([&] { return outcome.answered(); }));
        EXPECT_EQ(outcome.successes, c.successes) << c.reply[0];
        EXPECT_EQ(outcome.failures, c.failures) << c.reply[0];
        if (c.successes) {
            EXPECT_EQ(outcome.received->accountDto.accessToken, "second");
        }
    }
    // The stored record is still the first login's: its token, and USD for the US instead of
    // anything for BR. The header from the good reply was not stored either.
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.accessToken, "first");
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.currency, "USD");
    EXPECT_FALSE(FrameConst::AdHeader());
    EXPECT_EQ(Tracked("ReportEvent").size(), events);
}

TEST_F(RvSDKTest, TheFirstUseDayIsWrittenOnce) {
    device().ScriptReply("SDKInit", std::nullopt);
    // The device never answers and both callbacks are null, so the day has to be written by the
    // call itself and not by a reply.
    RvSDK::SDKInit(nullptr, nullptr, false);
    const int day = PlayerPrefs::GetInt(RvSDK::kFirstUseDayKey);
    // The range runs to 366 so that the last day of a leap year fits.
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 366);
    // Swaps in another valid day, 2 if today is 1 and otherwise 1, so a second write would be
    // noticed.
    PlayerPrefs::SetInt(RvSDK::kFirstUseDayKey, day == 1 ? 2 : 1);
    Login(Parts{"fail"});
    EXPECT_EQ(PlayerPrefs::GetInt(RvSDK::kFirstUseDayKey), day == 1 ? 2 : 1);
}

TEST_F(RvSDKTest, TheStartUpWiresTheHostsTimerAndOnlineTime) {
    int ticks = 0;
    // Started before any login, so the ticks can only come from the wiring done at start-up.
    TimerManager::Instance().CallActionDelta([&] { ++ticks; }, 0.1f, 0, 0);
    EXPECT_TRUE(FramesUntil([&] { return ticks > 0; })) << "before any login";
    Login(Parts{"fail"});

    // Waits until one online minute is stored. The failed login has already reported its own
    // event, so the one for the minute is looked for at the end of the list.
    ASSERT_TRUE(FramesUntil([&] { return PlayerPrefs::GetInt(SDKGaming::kOnlineMinutesKey) == 1; }, 0.5f));
    EXPECT_EQ(Tracked("ReportEvent").back(), (TrackedEvent{"online_time", {{"duration", "1"}}}));
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
