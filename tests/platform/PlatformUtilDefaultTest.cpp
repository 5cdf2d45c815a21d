#include <httplib.h>

#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "apps/reward-server/RewardServer.h"
#include "engine/net/WebRequest.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/PlatformUtilDefault.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardApi.h"
#include "platform/web/SdkWebUtil.h"
#include "tests/support/LocalHttpServer.h"

namespace Torvik::Bramble::Platform::test {
namespace {
namespace api = platform::reward_api;

const std::string kPrefix = PlatformUtilDefault::kSuccessPrefix;
const std::string kLogPrefix = "PlatformUtilDefault coin server: ";

// The off-device bridge on an SDK host, its requests going out through the
// server request client with a logged-in header.
class PlatformUtilDefaultTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        CreateHost();
        SdkWebUtil::loginAdHeader = [] { return std::optional<std::string>(R"({"deviceId":"d"})"); };
    }
    std::vector<std::string> Await(const std::function<void(Callback)>& call) {
        std::vector<std::string> payloads;
        call([&](const std::string& p) { payloads.push_back(p); });
        EXPECT_TRUE(FramesUntil([&] { return !payloads.empty(); }));
        Frames(3);  // a second answer would show here
        return payloads;
    }
    // The data JSON of a success payload; discarded for anything else.
    static nlohmann::json DataOf(const std::string& payload) {
        if (payload.rfind(kPrefix, 0) != 0) return nlohmann::json(nlohmann::json::value_t::discarded);
        return nlohmann::json::parse(payload.substr(kPrefix.size()), nullptr, false);
    }
    // The bridge's own failure lines.
    std::vector<std::string> FailureLines() {
        std::vector<std::string> out;
        for (const auto& line : log().lines())
            if (line.text.rfind(kLogPrefix, 0) == 0) out.push_back(line.text);
        return out;
    }

    PlatformUtilDefault bridge;
};

// Against a stand-in coin server that answers fixed texts.
class FixedCoinServerTest : public PlatformUtilDefaultTest {
protected:
    void SetUp() override {
        PlatformUtilDefaultTest::SetUp();
        BridgeHooks::coinServerHost = [this] { return http.url(std::string(api::kCoinService)); };
    }
    // Serves `reply` with `status` at every path and records the last request.
    void Serve(std::string reply, int status = 200) {
        http.server().Post(R"(/.*)",
                           [this, reply, status](const httplib::Request& req, httplib::Response& res) {
                               std::lock_guard lock(mutex);
                               lastPath = req.path;
                               lastBody = req.body;
                               lastHeader = req.get_header_value(std::string(api::kAdHeaderName).c_str());
                               res.status = status;
                               res.set_content(reply, "application/json");
                           });
        http.Start();
    }

    test_support::LocalHttpServer http;
    std::mutex mutex;
    std::string lastPath, lastBody, lastHeader;
};

TEST_F(FixedCoinServerTest, ASuccessHandsOnTheWholeDataOfACoinCode) {
    Serve(R"({"code":0,"data":{"coin":12.5,"name":"gold"}})");
    const auto payloads = Await([&](Callback c) { bridge.GetUserCoinInfoSysCode("sys1", "gold", c); });
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(DataOf(payloads[0]), (nlohmann::json{{"coin", 12.5}, {"name", "gold"}})) << payloads[0];
    std::lock_guard lock(mutex);
    EXPECT_EQ(lastPath, api::kUserCoinInfoSysCodePath);
    EXPECT_EQ(nlohmann::json::parse(lastBody), (nlohmann::json{{"sysCode", "sys1"}, {"coinCode", "gold"}}));
    EXPECT_EQ(lastHeader, R"({"deviceId":"d"})");
}

TEST_F(FixedCoinServerTest, EachOperationPostsToItsPathAndHandsOnItsMember) {
    struct Case {
        std::function<void(PlatformUtilDefault&, Callback)> call;
        std::string_view path;
        std::string body;
        std::string_view member;
    };
    const std::vector<Case> cases = {
        {[](auto& b, Callback c) { b.GetCoinConfigList(c); }, api::kCoinConfigListPath, "null",
         api::kCoinConfigList},
        {[](auto& b, Callback c) { b.GetUserCoinInfo("coin", c); }, api::kUserCoinInfoPath,
         R"({"sysCode":"coin"})", api::kUserCoin},
        {[](auto& b, Callback c) { b.GenerateCoinSysCode("coin", c); }, api::kGenerateCoinSysCodePath,
         R"({"sysCode":"coin"})", api::kCoinConfig},
    };
    nlohmann::json data = {{"other", 1}};
    for (const auto& c : cases) data[std::string(c.member)] = {{"of", c.member}};
    Serve(nlohmann::json{{"code", 0}, {"data", data}}.dump());
    for (const auto& c : cases) {
        const auto payloads = Await([&](Callback cb) { c.call(bridge, cb); });
        ASSERT_EQ(payloads.size(), 1u) << c.path;
        EXPECT_EQ(DataOf(payloads[0]), (nlohmann::json{{"of", c.member}})) << payloads[0];
        std::lock_guard lock(mutex);
        EXPECT_EQ(lastPath, c.path);
        EXPECT_EQ(lastBody, c.body) << c.path;
    }
}

TEST_F(FixedCoinServerTest, RefusalsAndBadRepliesGiveTheFailureMarker) {
    struct Case {
        std::string reply;
        int status;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {R"({"code":5})", 200, kLogPrefix},
        {R"({"code":5,"message":"no such code"})", 200, kLogPrefix + "no such code"},
        {"not json", 200, kLogPrefix + "the reply is not an envelope"},
        {R"({"code":0,"data":{}})", 500, kLogPrefix + R"(the request failed: {"code":0,"data":{}})"},
    };
    std::string reply;
    int status = 200;
    http.server().Post(std::string(api::kUserCoinInfoPath),
                       [&](const httplib::Request&, httplib::Response& res) {
                           std::lock_guard lock(mutex);
                           res.status = status;
                           res.set_content(reply, "application/json");
                       });
    http.Start();
    for (const auto& c : cases) {
        {
            std::lock_guard lock(mutex);
            reply = c.reply;
            status = c.status;
        }
        log().Clear();
        const auto payloads = Await([&](Callback cb) { bridge.GetUserCoinInfo("sys1", cb); });
        EXPECT_EQ(payloads, std::vector<std::string>{PlatformUtil::kFailMarker}) << c.reply;
        EXPECT_EQ(FailureLines(), std::vector<std::string>{c.logged}) << c.reply;
    }
}

TEST_F(FixedCoinServerTest, WithoutALoginOrAHostTheCallFailsAtOnce) {
    Serve(R"({"code":0,"data":{}})");
    std::vector<std::string> payloads;
    SdkWebUtil::loginAdHeader = nullptr;
    bridge.GenerateCoinSysCode("sys1", [&](const std::string& p) { payloads.push_back(p); });
    EXPECT_EQ(payloads, std::vector<std::string>{PlatformUtil::kFailMarker});
    EXPECT_EQ(FailureLines(), std::vector<std::string>{kLogPrefix + SdkWebUtil::kPostNotLoggedIn});

    engine::GameObject::Destroy(SDKGaming::instance()->gameObject());
    Frames(1);
    log().Clear();
    bridge.GenerateCoinSysCode("sys1", [&](const std::string& p) { payloads.push_back(p); });
    EXPECT_EQ(payloads, (std::vector<std::string>{PlatformUtil::kFailMarker, PlatformUtil::kFailMarker}));
    EXPECT_EQ(FailureLines(), std::vector<std::string>{kLogPrefix + "no SDK host"});
    std::lock_guard lock(mutex);
    EXPECT_EQ(lastPath, "");
}

// Against the real reward server, logged in.
class RealCoinServerTest : public PlatformUtilDefaultTest {
protected:
    void SetUp() override {
        PlatformUtilDefaultTest::SetUp();
        server_ = StartRewardServer();
        ASSERT_TRUE(server_);
        BridgeHooks::coinServerHost = [this] { return server_->url() + std::string(api::kCoinService); };
        auto login = engine::WebRequest::Post(
            server_->url() + std::string(api::kLoginPath),
            nlohmann::json{{api::kDeviceId, "device-1"}, {api::kDeviceKey, std::string(40, 'k')}}.dump(),
            {{"Content-Type", "application/json"}});
        ASSERT_TRUE(FramesUntil([&] { return login->isDone(); }));
        const ReplyEnvelope envelope = ReplyEnvelope::Read(login->text());
        ASSERT_TRUE(envelope.ok) << login->text();
        header_ = envelope.data.at(std::string(api::kAdHeader)).dump();
        SdkWebUtil::loginAdHeader = [this] { return std::optional<std::string>(header_); };
    }
    void TearDown() override {
        server_.reset();
        PlatformUtilDefaultTest::TearDown();
    }

    std::unique_ptr<reward_server::RewardServer> server_;
    std::string header_;
};

TEST_F(RealCoinServerTest, EveryCoinOperationGetsTheServersData) {
    const auto configs = Await([&](Callback c) { bridge.GetCoinConfigList(c); });
    ASSERT_EQ(configs.size(), 1u);
    const nlohmann::json list = DataOf(configs[0]);
    ASSERT_TRUE(list.is_array()) << configs[0];
    EXPECT_EQ(list.size(), 2u);

    const auto info = Await([&](Callback c) { bridge.GetUserCoinInfo("coin", c); });
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(DataOf(info[0]).value("sysCode", ""), "coin") << info[0];
    EXPECT_EQ(DataOf(info[0]).value("coin", -1.0), 0.0) << info[0];

    const auto generated = Await([&](Callback c) { bridge.GenerateCoinSysCode("cash", c); });
    ASSERT_EQ(generated.size(), 1u);
    EXPECT_EQ(DataOf(generated[0]).value("sysCode", ""), "cash") << generated[0];

    const auto byCode = Await([&](Callback c) { bridge.GetUserCoinInfoSysCode("coin", "level", c); });
    ASSERT_EQ(byCode.size(), 1u);
    EXPECT_EQ(DataOf(byCode[0]).value("coinCode", ""), "level") << byCode[0];
    EXPECT_EQ(DataOf(byCode[0]).value(std::string(api::kTimes), -1), 0) << byCode[0];

    const auto refused = Await([&](Callback c) { bridge.GetUserCoinInfo("gems", c); });
    EXPECT_EQ(refused, std::vector<std::string>{PlatformUtil::kFailMarker});
    EXPECT_EQ(FailureLines(), std::vector<std::string>{kLogPrefix + "unknown coin system"});
}

TEST_F(PlatformUtilDefaultTest, FixedAnswersOffTheDevice) {
    std::vector<std::string> ad;
    bridge.PlayAd("home", "0", "size_smart", [&](const std::string& p) { ad.push_back(p); });
    EXPECT_EQ(ad, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    EXPECT_TRUE(bridge.IsInstalled("any"));
    EXPECT_TRUE(bridge.IsOKSpinReady(""));
    EXPECT_EQ(bridge.GetAdId(), std::string(PlatformUtil::kSuccessMarker));

    std::vector<std::string> opened, game;
    BridgeHooks::openUrl = [&](const std::string& url) { opened.push_back(url); };
    bridge.OpenGame("pkg", "cls", "https://one.link/x", [&](const std::string& p) { game.push_back(p); });
    EXPECT_EQ(opened, std::vector<std::string>{"https://one.link/x"});
    EXPECT_EQ(game, std::vector<std::string>{PlatformUtil::kFailMarker});

    bool called = false;
    bridge.SDKInit([&](const std::string&) { called = true; });
    bridge.OpenWithdraw("sys", [&](const std::string&) { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(PlatformUtilDefaultTest, TheVersionCodeIsTheLoginConfigsCversion) {
    BridgeHooks::loginConfigJson = [] { return std::string(R"({"cversion":"1024"})"); };
    EXPECT_EQ(bridge.GetVersionCode(), 1024);
    BridgeHooks::loginConfigJson = [] { return std::string(R"({"cversion":"1.0.2"})"); };
    EXPECT_EQ(bridge.GetVersionCode(), 0);
    EXPECT_TRUE(Logged("cversion \"1.0.2\" is not a 32-bit decimal integer"));
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
