/*
 * Logs in and moves coins through the bridge against a reward server running in the same process.
 * The fixture starts the server, publishes its address and creates the host; a test then makes a
 * call through Ask, which runs frames until the answer arrives and splits it at the bars. Account
 * and Data check the success marker and parse the JSON part. Coin operations need an earlier
 * login. Failures reach the caller as a bare marker, so their reasons are checked in the log.
 */
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "apps/reward-server/RewardServer.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLogin.h"
#include "platform/web/RewardServerAddress.h"
#include "tests/support/CaseNames.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using test_support::operator<<;

// Cuts a payload at each bar and keeps empty parts: "a||b" gives "a", "" and "b". Text without a
// bar comes back as a single part, which is how a bare failure marker looks.
std::vector<std::string> Split(const std::string& payload) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = payload.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(payload.substr(start, bar - start));
    parts.push_back(payload.substr(start));
    return parts;
}

// The desktop device side against a real reward server on 127.0.0.1, its
// files in the test's folder.
class DesktopLoginTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        server_ = StartRewardServer();
        // A failed assertion here skips the test body, but TearDown still runs; resetting the
        // empty pointer there does nothing.
        ASSERT_TRUE(server_);
        RewardServerAddress::Set(server_->url() + "/");
        CreateHost();
    }
    void TearDown() override {
        // The server stops before the base fixture is taken down, as its files lie in the test's
        // folder.
        server_.reset();
        PlatformTest::TearDown();
    }
    PlatformUtil& bridge() { return PlatformUtil::GetInstance(); }

    // Runs `call` with a callback and answers its one payload's parts.
    std::vector<std::string> Ask(const std::function<void(Callback)>& call) {
        std::vector<std::string> payloads;
        call([&payloads](const std::string& p) { payloads.push_back(p); });
        // The answer comes over a real connection, so the number of frames it takes is not fixed.
        EXPECT_TRUE(FramesUntil([&] { return !payloads.empty(); }));
        Frames(2);  // a second answer would show here
        EXPECT_EQ(payloads.size(), 1u);
        // Without an answer the result is an empty list, because front() on an empty vector is
        // undefined.
        return payloads.empty() ? std::vector<std::string>{} : Split(payloads.front());
    }
    std::vector<std::string> Login(const std::string& config = R"({"channel":"desktop"})") {
        return Ask([&](Callback c) {
            // The hook supplies the configuration for SDKInit, so it is set first. It holds its
            // own copy of the text, since it stays installed after Login returns and LoginAgain
            // may follow.
            BridgeHooks::loginConfigJson = [config] { return config; };
            bridge().SDKInit(std::move(c));
        });
    }
    // The account record of a successful login's parts.
    static nlohmann::json Account(const std::vector<std::string>& parts) {
        EXPECT_EQ(parts.size(), 3u);
        // The size check above does not stop the test. With a short answer at() throws, which
        // fails the test, where plain indexing would read past the end.
        EXPECT_EQ(parts.at(0), PlatformUtil::kSuccessMarker);
        return nlohmann::json::parse(parts.at(1)).at("accountDto");
    }
    // The data of a successful coin answer.
    static nlohmann::json Data(const std::vector<std::string>& parts) {
        EXPECT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts.at(0), PlatformUtil::kSuccessMarker);
        return nlohmann::json::parse(parts.at(1));
    }
    // Whether one log line holds both fragments.
    bool LoggedLine(const std::string& a, const std::string& b) {
        for (const auto& line : log().lines())
            if (line.text.find(a) != std::string::npos && line.text.find(b) != std::string::npos) return true;
        return false;
    }
    // Reads the first line of the id file; a missing file gives an empty text.
    static std::string StoredDeviceId() {
        std::ifstream file(DesktopLogin::DeviceIdFile());
        std::string id;
        std::getline(file, id);
        return id;
    }

    std::unique_ptr<reward_server::RewardServer> server_;
};

TEST_F(DesktopLoginTest, TheFirstLoginMakesTheAccountAndLaterOnesKeepIt) {
    const auto first = Login();
    const nlohmann::json account = Account(first);
    EXPECT_TRUE(account.at("newUser").get<bool>());
    EXPECT_EQ(account.at("activityChannel"), "desktop");
    EXPECT_FALSE(StoredDeviceId().empty());
    EXPECT_EQ(account.at("deviceId"), StoredDeviceId());
    const auto header = nlohmann::json::parse(first.at(2));
    // The id in the file, in the account and in the request header must be one and the same.
    EXPECT_EQ(header.at("deviceId"), StoredDeviceId());
    EXPECT_TRUE(Logged("logged in as user " + account.at("userId").dump() + " (a new account)"));

    // A fresh device side (a new run) reads the same id from its file.
    DesktopDevice::ResetForTests();
    // The new device side starts without the old one's memory, so getting the same user back shows
    // that the identity was read from disk.
    DesktopDevice::EnsureInstalled();
    const auto again = Account(Login());
    EXPECT_EQ(again.at("userId"), account.at("userId"));
    EXPECT_FALSE(again.at("newUser").get<bool>());
    const auto loginAgain = Account(Ask([&](Callback c) { bridge().LoginAgain(std::move(c)); }));
    EXPECT_EQ(loginAgain.at("userId"), account.at("userId"));

    // The device's key is owner-only; without it the account is not given out.
    struct stat st {};
    ASSERT_EQ(::stat(DesktopLogin::DeviceKeyFile().c_str(), &st), 0);
    // The mask leaves the permission bits and drops the file type; 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::filesystem::remove(DesktopLogin::DeviceKeyFile());
    // The id file is still there, so this shows that the id by itself is not enough to be given
    // the account.
    EXPECT_EQ(Login(), std::vector<std::string>{PlatformUtil::kFailMarker});
    EXPECT_TRUE(LoggedLine("DesktopLogin: login failed: ", "refused with code 1013"));
}

TEST_F(DesktopLoginTest, ABarInsideTheLoginRecordKeepsThePartsApart) {
    const auto parts = Login(R"({"channel":"desk|top"})");
    // Account expects exactly three parts. A bar left bare in the record would split the JSON in
    // two and give more.
    EXPECT_EQ(Account(parts).at("activityChannel"), "desk|top");
}

// One way for a login to fail. arrange runs after the fixture is ready and before the login, so it
// can stop the server or spoil a file; logged is a fragment expected on the same log line as the
// failure prefix.
struct FailureCase {
    const char* name;
    std::function<void(reward_server::RewardServer&)> arrange;
    const char* config;
    const char* logged;
};

class DesktopLoginFailureTest : public DesktopLoginTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DesktopLoginFailureTest, AnswersTheFailureMarkerAndSaysWhy) {
    GetParam().arrange(*server_);
    const auto parts = Login(GetParam().config);
    // The answer is the marker and nothing more, whatever the cause, so the log is the place where
    // the cases differ.
    EXPECT_EQ(parts, std::vector<std::string>{PlatformUtil::kFailMarker});
    EXPECT_TRUE(LoggedLine("DesktopLogin: login failed: ", GetParam().logged));
}

// The channelNotText and badConfig cases leave the server alone, as the configuration itself is at
// fault. In brokenDeviceIdFile the file exists but its line is empty: the login has to fail then,
// not quietly make up a new id.
INSTANTIATE_TEST_SUITE_P(
    Failures, DesktopLoginFailureTest,
    ::testing::Values(
        FailureCase{"serverDown", [](reward_server::RewardServer& server) { server.Stop(); },
                    R"({"channel":"desktop"})", "http://127.0.0.1"},
        FailureCase{"noAddress", [](reward_server::RewardServer&) { RewardServerAddress::ResetForTests(); },
                    R"({"channel":"desktop"})", "no reward server address is set"},
        FailureCase{"notAnEnvelope",
                    [](reward_server::RewardServer& server) { server.SetFaults({.nonJson = true}); },
                    R"({"channel":"desktop"})", "the reply is not an envelope"},
        FailureCase{"httpError",
                    [](reward_server::RewardServer& server) { server.SetFaults({.status = 503}); },
                    R"({"channel":"desktop"})", "HTTP status 503"},
        FailureCase{"channelNotText", [](reward_server::RewardServer&) {}, R"({"channel":7})",
                    "channel is not a text"},
        FailureCase{"badConfig", [](reward_server::RewardServer&) {}, "not json", "not a JSON object"},
        FailureCase{"brokenDeviceIdFile",
                    [](reward_server::RewardServer&) { std::ofstream(DesktopLogin::DeviceIdFile()) << "\n"; },
                    R"({"channel":"desktop"})", "no device id"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopLoginTest, CoinOperationsAddUpOnTheServer) {
    Login();
    // The names are compared as std::string, since comparing two const char* would compare
    // addresses. A method other than AddUserScore goes to SubUserScore.
    const auto add = [&](const char* method, const char* amount) {
        return Ask([&](Callback c) {
            if (std::string(method) == "AddUserScore")
                bridge().AddUserScore("coin", "level", "level 3", amount, std::move(c));
            else
                bridge().SubUserScore("coin", "shop", "hat", amount, std::move(c));
        });
    };
    // The balance runs 0, 12.5, 20, 15. These amounts are exact in binary floating point, so
    // comparing for equality is sound.
    EXPECT_EQ(Data(add("AddUserScore", "12.5")).at("userCoin").at("coin"), 12.5);
    EXPECT_EQ(Data(add("AddUserScore", "7.5")).at("userCoin").at("coin"), 20.0);
    const auto taken = Data(add("SubUserScore", "5"));
    EXPECT_EQ(taken.at("userCoinDetail").at("beforeCoin"), 20.0);
    EXPECT_EQ(taken.at("userCoin").at("coin"), 15.0);

    const auto info = Data(Ask([&](Callback c) { bridge().GetUserCoinInfo("coin", std::move(c)); }));
    EXPECT_EQ(info.at("coin"), 15.0);
    EXPECT_EQ(info.at("sysCode"), "coin");
    const auto byCode =
        Data(Ask([&](Callback c) { bridge().GetUserCoinInfoSysCode("coin", "level", std::move(c)); }));
    // Two amounts were added under "level"; the one taken under "shop" is not counted here.
    EXPECT_EQ(byCode.at("times"), 2);
    const auto list = Data(Ask([&](Callback c) { bridge().GetCoinConfigList(std::move(c)); }));
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list.size(), 2u);
    const auto config = Data(Ask([&](Callback c) { bridge().GenerateCoinSysCode("cash", std::move(c)); }));
    EXPECT_EQ(config.at("sysCode"), "cash");
}

TEST_F(DesktopLoginTest, RefusedCoinOperationsAnswerTheFailureMarker) {
    const std::vector<std::string> failed{PlatformUtil::kFailMarker};
    // This call comes before Login on purpose: without an account the device refuses it and gives
    // the reason in the log.
    EXPECT_EQ(Ask([&](Callback c) { bridge().GetUserCoinInfo("coin", std::move(c)); }), failed);
    EXPECT_TRUE(Logged("DesktopCoins: GetUserCoinInfo failed: no login yet"));
    Login();
    struct Case {
        const char* name;
        const char* amount;
        const char* logged;
    };
    // The first amount fails because it is not a number. The second is well formed, but the new
    // account holds no coins, so the server refuses to take 5.
    for (const Case& c : {Case{"notANumber", "12x", "the amount \"12x\" is not a decimal number"},
                          Case{"moreThanHeld", "5", "/coin/sub: refused with code 1005"}}) {
        const auto parts = Ask([&](Callback cb) { bridge().SubUserScore("coin", "shop", "", c.amount, cb); });
        EXPECT_EQ(parts, failed) << c.name;
        EXPECT_TRUE(LoggedLine("DesktopCoins: SubUserScore failed: ", c.logged)) << c.name;
    }
}

TEST_F(DesktopLoginTest, TheLogNeverHoldsTheTokenOrTheHeader) {
    const auto parts = Login();
    const std::string token = Account(parts).at("accessToken");
    const auto header = nlohmann::json::parse(parts.at(2));
    const std::string sign = header.at("sign");
    Ask([&](Callback c) { bridge().AddUserScore("coin", "level", "", "1", std::move(c)); });
    // With the server stopped, the next login fails, so the lines written on the failure path are
    // searched as well.
    server_->Stop();
    Login();
    // An empty text is found at the start of any line, so an empty token would fail the search
    // below for the wrong reason.
    ASSERT_FALSE(token.empty());
    for (const auto& line : log().lines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(sign), std::string::npos) << line.text;
    }
}

TEST_F(DesktopLoginTest, AScriptedReplyWinsOverTheServer) {
    DesktopDevice::Get()->ScriptReply("SDKInit", std::vector<std::string>{PlatformUtil::kFailMarker});
    EXPECT_EQ(Login(), std::vector<std::string>{PlatformUtil::kFailMarker});
    // The script covered one call; this second login reaches the server and gets a real account.
    EXPECT_EQ(Account(Login()).at("activityChannel"), "desktop");
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
