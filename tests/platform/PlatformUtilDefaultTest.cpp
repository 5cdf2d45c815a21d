#include <httplib.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "engine/net/WebRequest.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/PlatformUtilDefault.h"
#include "tests/support/LocalHttpServer.h"

namespace Torvik::Bramble::Platform::test {
namespace {

// The off-device bridge against a coin server on loopback; requests go out
// through the engine's HTTP client.
class PlatformUtilDefaultTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        BridgeHooks::coinServerHost = [this] { return http.url(""); };
        BridgeHooks::postRequest = [](const std::string& url, const std::string& body,
                                      std::function<void(const std::string&)> reply,
                                      std::function<void(const std::string&)> failed) {
            auto request = engine::WebRequest::Post(url, body, {{"Content-Type", "application/json"}});
            request->completed = [reply, failed](const engine::WebRequest& r) {
                if (r.ok())
                    reply(r.text());
                else
                    failed(r.error().empty() ? "status " + std::to_string(r.responseCode()) : r.error());
            };
        };
    }
    // Serves `reply` at every path and records the last body.
    void Serve(std::string reply) {
        http.server().Post(R"(/.*)", [this, reply](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            lastPath = req.path;
            lastBody = req.body;
            res.set_content(reply, "application/json");
        });
        http.Start();
    }
    std::vector<std::string> Await(const std::function<void(Callback)>& call) {
        std::vector<std::string> payloads;
        call([&](const std::string& p) { payloads.push_back(p); });
        FramesUntil([&] { return !payloads.empty(); });
        return payloads;
    }

    test_support::LocalHttpServer http;
    std::mutex mutex;
    std::string lastPath, lastBody;
    PlatformUtilDefault bridge;
};

TEST_F(PlatformUtilDefaultTest, ASuccessHandsOnTheWholeDataOfACoinCode) {
    Serve(R"({"code":0,"data":{"coin":12.5,"name":"gold"}})");
    const auto payloads = Await([&](Callback c) { bridge.GetUserCoinInfoSysCode("sys1", "gold", c); });
    ASSERT_EQ(payloads.size(), 1u);
    const std::string prefix = PlatformUtilDefault::kSuccessPrefix;
    ASSERT_EQ(payloads[0].substr(0, prefix.size()), prefix);
    EXPECT_EQ(nlohmann::json::parse(payloads[0].substr(prefix.size())),
              (nlohmann::json{{"coin", 12.5}, {"name", "gold"}}));
    std::lock_guard lock(mutex);
    EXPECT_EQ(nlohmann::json::parse(lastBody), (nlohmann::json{{"sysCode", "sys1"}, {"coinCode", "gold"}}));
}

TEST_F(PlatformUtilDefaultTest, ASuccessHandsOnTheOperationsMember) {
    Serve(R"({"code":0,"data":{"coinInfo":{"coin":3},"other":1}})");
    const auto payloads = Await([&](Callback c) { bridge.GetUserCoinInfo("sys1", c); });
    EXPECT_EQ(payloads,
              std::vector<std::string>{std::string(PlatformUtilDefault::kSuccessPrefix) + R"({"coin":3})"});
}

TEST_F(PlatformUtilDefaultTest, RefusalsAndBadRepliesGiveTheFailureMarker) {
    struct Case {
        std::string reply;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {R"({"code":5})", "PlatformUtilDefault coin server: "},
        {R"({"code":5,"message":"no such code"})", "PlatformUtilDefault coin server: no such code"},
        {"not json", "PlatformUtilDefault coin server: the reply is not a JSON object"},
    };
    std::string reply;
    http.server().Post("/coin/user/info", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        res.set_content(reply, "application/json");
    });
    http.Start();
    for (const auto& c : cases) {
        {
            std::lock_guard lock(mutex);
            reply = c.reply;
        }
        log().Clear();
        const auto payloads = Await([&](Callback cb) { bridge.GetUserCoinInfo("sys1", cb); });
        EXPECT_EQ(payloads, std::vector<std::string>{PlatformUtil::kFailMarker}) << c.reply;
        ASSERT_EQ(log().lines().size(), 1u) << c.reply;
        EXPECT_EQ(log().lines()[0].text, c.logged);
    }
}

TEST_F(PlatformUtilDefaultTest, WithoutARequestClientTheCallFails) {
    BridgeHooks::postRequest = nullptr;
    std::vector<std::string> payloads;
    bridge.GenerateCoinSysCode("sys1", [&](const std::string& p) { payloads.push_back(p); });
    EXPECT_EQ(payloads, std::vector<std::string>{PlatformUtil::kFailMarker});
    EXPECT_TRUE(Logged("PlatformUtilDefault coin server: no server request client"));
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
