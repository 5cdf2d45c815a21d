#include <regex>

#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/NativeAnswerQueue.h"
#include "tests/support/CaseNames.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using engine::PlayerPrefs;

class SDKGamingTest : public PlatformTest {
protected:
    // Runs frames until the stored on-line seconds reach `seconds`.
    void RunUntilOnlineSeconds(int seconds) {
        for (int i = 0; i < 100000 && PlayerPrefs::GetInt(SDKGaming::kOnlineSecondsKey) < seconds; ++i)
            Frames(1, 0.25f);
        ASSERT_EQ(PlayerPrefs::GetInt(SDKGaming::kOnlineSecondsKey), seconds);
    }
};

TEST_F(SDKGamingTest, CallbackIdsStartAtOneAndCount) {
    SDKGaming& host = CreateHost();
    EXPECT_EQ(host.bindCallBack([](const std::string&) {}), "1");
    EXPECT_EQ(host.bindCallBack([](const std::string&) {}), "2");
}

TEST_F(SDKGamingTest, MessagesBecomePayloads) {
    struct Case {
        std::string message;
        std::string payload;
    };
    const std::vector<Case> cases = {
        {"3", SDKGaming::kDefaultPayload},
        {"3|close", "close"},
        {"3|a|b", "a|b"},
        {"3|a|b|c", "a|b|c"},
        {"3|a|b|c|d", "a|b|c"},
        {"3|", ""},
    };
    SDKGaming& host = CreateHost();
    host.bindCallBack(nullptr);
    host.bindCallBack(nullptr);
    std::vector<std::string> received;
    ASSERT_EQ(host.bindCallBack([&](const std::string& p) { received.push_back(p); }), "3");
    for (const auto& c : cases) {
        received.clear();
        host.SDKCallBack(c.message);
        EXPECT_EQ(received, std::vector<std::string>{c.payload}) << c.message;
    }
}

TEST_F(SDKGamingTest, AnIdDeliveredTwiceCallsItsCallbackTwice) {
    SDKGaming& host = CreateHost();
    int calls = 0;
    const std::string id = host.bindCallBack([&](const std::string&) { ++calls; });
    host.SDKCallBack(id + "|loadShow");
    host.SDKCallBack(id + "|close");
    EXPECT_EQ(calls, 2);
}

TEST_F(SDKGamingTest, UnknownIdsAndEmptyEntriesCallNothing) {
    SDKGaming& host = CreateHost();
    int calls = 0;
    host.bindCallBack([&](const std::string&) { ++calls; });
    const std::string empty = host.bindCallBack(nullptr);
    log().Clear();
    host.SDKCallBack("9|close");
    host.SDKCallBack(empty + "|close");
    host.SDKCallBack("");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    EXPECT_TRUE(Logged("no callback registered under id 9"));
}

TEST_F(SDKGamingTest, TheLogNamesTheIdButNeverThePayload) {
    SDKGaming& host = CreateHost();
    std::string payload;
    const std::string id = host.bindCallBack([&](const std::string& p) { payload = p; });
    const std::string message = id + R"(|success|{"token":"secret-token-77"}|signed-header-99)";
    host.SDKCallBack(message);
    EXPECT_EQ(payload, R"(success|{"token":"secret-token-77"}|signed-header-99)");
    EXPECT_TRUE(Logged("SDKCallBack id " + id + " (" + std::to_string(message.size()) + " characters)"));
    // A message without an id is a secret too.
    host.SDKCallBack(R"({"token":"secret-token-77"})");
    EXPECT_TRUE(Logged("no callback registered under id (not an id, 27 characters)"));
    for (const auto& line : log().lines()) {
        EXPECT_EQ(line.text.find("secret-token"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("signed-header"), std::string::npos) << line.text;
    }
}

TEST_F(SDKGamingTest, WholeOnlineMinutesAreReportedOnce) {
    std::vector<int> reports;
    SDKGaming::onlineMinutesReport = [&](int minutes) { reports.push_back(minutes); };
    CreateHost();
    RunUntilOnlineSeconds(59);
    EXPECT_TRUE(reports.empty());
    RunUntilOnlineSeconds(60);
    EXPECT_EQ(reports, std::vector<int>{1});
    RunUntilOnlineSeconds(119);
    EXPECT_EQ(reports, std::vector<int>{1});
    RunUntilOnlineSeconds(120);
    EXPECT_EQ(reports, (std::vector<int>{1, 2}));
}

TEST_F(SDKGamingTest, OnlineTimeCarriesOverFromEarlierRuns) {
    PlayerPrefs::SetInt(SDKGaming::kOnlineSecondsKey, 150);
    PlayerPrefs::SetInt(SDKGaming::kOnlineMinutesKey, 2);
    std::vector<int> reports;
    SDKGaming::onlineMinutesReport = [&](int minutes) { reports.push_back(minutes); };
    CreateHost();
    RunUntilOnlineSeconds(179);
    EXPECT_TRUE(reports.empty());
    RunUntilOnlineSeconds(180);
    EXPECT_EQ(reports, std::vector<int>{3});
    EXPECT_EQ(PlayerPrefs::GetInt(SDKGaming::kOnlineMinutesKey), 3);
}

// The focus changes come through the engine, as the window reports them.
TEST_F(SDKGamingTest, CreationStampsTheLaunchAndLosingFocusThePause) {
    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
    CreateHost();
    Frames(1);
    EXPECT_TRUE(std::regex_match(PlayerPrefs::GetString(SDKGaming::kLaunchTimeKey), stamp));
    PlayerPrefs::SetString(SDKGaming::kPauseTimeKey, "earlier");
    engine::Runtime& engine = engine::Runtime::Get();
    engine.SetApplicationFocus(false);
    EXPECT_TRUE(std::regex_match(PlayerPrefs::GetString(SDKGaming::kPauseTimeKey), stamp));
    EXPECT_TRUE(Logged("SDKGaming: application focus false"));
    PlayerPrefs::SetString(SDKGaming::kPauseTimeKey, "earlier");
    engine.SetApplicationFocus(true);
    EXPECT_EQ(PlayerPrefs::GetString(SDKGaming::kPauseTimeKey), "earlier");
    EXPECT_TRUE(Logged("SDKGaming: application focus true"));
}

using test_support::operator<<;

struct ConsoleCase {
    const char* name;
    const char* loginConfig;
    int consoleFlag;
    bool opens;
};

class SDKGamingConsoleTest : public PlatformTest, public ::testing::WithParamInterface<ConsoleCase> {};

TEST_P(SDKGamingConsoleTest, TheConsoleOpensAtStartOnlyWhenAskedFor) {
    const ConsoleCase& c = GetParam();
    int opened = 0;
    BridgeHooks::loginConfigJson = [&] { return std::string(c.loginConfig); };
    SDKGaming::showLogView = [&] { ++opened; };
    PlayerPrefs::SetInt(SDKGaming::kConsoleFlagKey, c.consoleFlag);
    CreateHost();
    EXPECT_EQ(opened, c.opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(StartFlags, SDKGamingConsoleTest,
                         ::testing::Values(ConsoleCase{"bothOff", R"({"isOpenLog":false})", 0, false},
                                           ConsoleCase{"loginConfigOpensLog", R"({"isOpenLog":true})", 0,
                                                       true},
                                           ConsoleCase{"storedFlag", R"({"isOpenLog":false})", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SDKGamingTest, EachFrameTicksTheTimerService) {
    int ticks = 0;
    SDKGaming::timerTick = [&] { ++ticks; };
    CreateHost();
    Frames(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SDKGamingTest, CreationStartsTheAdMediation) {
    CreateHost();
    const auto* device = DesktopDevice::Get();
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->calls().size(), 1u);
    EXPECT_EQ(device->calls()[0].method, "InitApplovinMax");
}

TEST_F(SDKGamingTest, AnAnswerWithoutAHostIsLoggedAndDropped) {
    NativeAnswerQueue::Post("1|close");
    Frames(1);
    EXPECT_TRUE(Logged("NativeAnswerQueue: no SDK host to deliver a native answer to"));
}

TEST_F(SDKGamingTest, AReadyPlacementReachesTheBannerHook) {
    std::vector<std::string> ready;
    SDKGaming::okSpinBannerReady = [&](const std::string& placement) { ready.push_back(placement); };
    CreateHost().OnOkSpinReady("home_banner");
    EXPECT_EQ(ready, std::vector<std::string>{"home_banner"});
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
