#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "apps/reward-server/RewardServer.h"
#include "engine/net/WebRequest.h"
#include "platform/web/ConfigModel.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardApi.h"
#include "platform/web/SdkWebUtil.h"

namespace Torvik::Bramble::Platform::test {
namespace {

namespace api = platform::reward_api;

// The outcome of one request: which callback ran, how often, with what.
struct Outcome {
    int successes = 0;
    int fails = 0;
    std::string text;
    bool done() const { return successes + fails > 0; }
};

// A loopback port that accepts connections into its backlog and never answers.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 && ::listen(fd_, 4) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port_ = ntohs(addr.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class SdkWebUtilTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        server_ = StartRewardServer();
        ASSERT_TRUE(server_);
        host_ = &CreateHost();
    }
    void TearDown() override {
        server_.reset();
        PlatformTest::TearDown();
    }

    // Frames until the request has answered; a guard, not a timing.
    void Await(const Outcome& outcome) {
        ASSERT_TRUE(FramesUntil([&] { return outcome.done(); }));
        Frames(3);  // a second callback would show here
    }
    Outcome Run(engine::Routine routine) {
        Outcome outcome;
        host_->StartCoroutine(std::move(routine));
        Await(outcome);
        return outcome;
    }
    // Callbacks that fill `outcome`.
    static SdkWebUtil::TextCallback OnSuccess(Outcome& outcome) {
        return [&outcome](const std::string& t) { ++outcome.successes, outcome.text = t; };
    }
    static SdkWebUtil::TextCallback OnFail(Outcome& outcome) {
        return [&outcome](const std::string& t) { ++outcome.fails, outcome.text = t; };
    }
    Outcome Post(const std::string& path, const std::string& body) {
        Outcome outcome;
        host_->StartCoroutine(
            SdkWebUtil::SendPostRequest(server_->url() + path, body, OnSuccess(outcome), OnFail(outcome)));
        Await(outcome);
        return outcome;
    }
    Outcome Get(const std::string& url, std::optional<SdkWebUtil::Query> query = std::nullopt) {
        Outcome outcome;
        host_->StartCoroutine(
            SdkWebUtil::SendGetRequest(url, std::move(query), OnSuccess(outcome), OnFail(outcome)));
        Await(outcome);
        return outcome;
    }
    // Logs a device in on the real server and hands its signed header to the client.
    nlohmann::json LogIn(const std::string& deviceId = "device-1") {
        auto request = engine::WebRequest::Post(
            server_->url() + std::string(api::kLoginPath),
            nlohmann::json{{api::kDeviceId, deviceId}, {api::kDeviceKey, std::string(40, 'k')}}.dump(),
            {{"Content-Type", "application/json"}});
        EXPECT_TRUE(FramesUntil([&] { return request->isDone(); }));
        const ReplyEnvelope login = ReplyEnvelope::Read(request->text());
        EXPECT_TRUE(login.ok) << request->text();
        header_ = login.data.at(std::string(api::kAdHeader)).dump();
        SdkWebUtil::loginAdHeader = [this] { return std::optional<std::string>(header_); };
        return login.data;
    }
    void SetFaults(const reward_server::ReplyFaults& faults) { server_->SetFaults(faults); }

    std::unique_ptr<reward_server::RewardServer> server_;
    SDKGaming* host_ = nullptr;
    std::string header_;
};

TEST_F(SdkWebUtilTest, EnvelopeReadsCodeMessageAndData) {
    struct Case {
        std::string reply;
        bool ok;
        int code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {R"({"code":0,"data":{"a":1}})", true, 0, ""},
        {R"({"code":7,"message":"refused","data":null})", false, 7, "refused"},
        {R"({"code":7})", false, 7, ""},
        {"<html>not json</html>", false, -1, ""},
        {"", false, -1, ""},
        {R"([0])", false, -1, ""},
        {R"({"code":"0","message":"m"})", false, -1, ""},
        {R"({"message":"m"})", false, -1, ""},
    };
    for (const auto& c : cases) {
        const ReplyEnvelope e = ReplyEnvelope::Read(c.reply);
        EXPECT_EQ(e.ok, c.ok) << c.reply;
        EXPECT_EQ(e.code, c.code) << c.reply;
        EXPECT_EQ(e.message, c.message) << c.reply;
    }
    EXPECT_EQ(ReplyEnvelope::Read(cases[0].reply).data, nlohmann::json({{"a", 1}}));
}

TEST_F(SdkWebUtilTest, PostSuccessHandsOnTheServersEnvelope) {
    LogIn();
    const Outcome o =
        Post(std::string(api::kUserCoinInfoPath), nlohmann::json{{api::kSysCode, "coin"}}.dump());
    ASSERT_EQ(o.successes, 1);
    EXPECT_EQ(o.fails, 0);
    const ReplyEnvelope e = ReplyEnvelope::Read(o.text);
    EXPECT_TRUE(e.ok) << o.text;
    EXPECT_TRUE(e.data.contains(std::string(api::kUserCoin))) << o.text;
}

TEST_F(SdkWebUtilTest, PostRefusedByTheServerTakesTheFailurePathWithItsMessage) {
    LogIn();
    const Outcome o =
        Post(std::string(api::kUserCoinInfoPath), nlohmann::json{{api::kSysCode, "nothing"}}.dump());
    ASSERT_EQ(o.successes, 1) << o.text;
    const ReplyEnvelope e = ReplyEnvelope::Read(o.text);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.code, api::kUnknownCoinSystem) << o.text;
    EXPECT_FALSE(e.message.empty());
}

TEST_F(SdkWebUtilTest, PostWithAStatusOtherThan200FailsWithTheReplyBody) {
    LogIn();
    for (int status : {201, 204, 500}) {
        SetFaults({.status = status});
        const Outcome o =
            Post(std::string(api::kUserCoinInfoPath), nlohmann::json{{api::kSysCode, "coin"}}.dump());
        EXPECT_EQ(o.successes, 0) << status;
        EXPECT_EQ(o.fails, 1) << status;
        if (status == 500) {
            EXPECT_NE(ReplyEnvelope::Read(o.text).code, -1) << o.text;  // the server's envelope body
        }
    }
}

TEST_F(SdkWebUtilTest, NonJsonReplyWithStatus200FailsWithAnEmptyMessage) {
    LogIn();
    SetFaults({.nonJson = true});
    const Outcome o =
        Post(std::string(api::kUserCoinInfoPath), nlohmann::json{{api::kSysCode, "coin"}}.dump());
    ASSERT_EQ(o.successes, 1);
    const ReplyEnvelope e = ReplyEnvelope::Read(o.text);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message, "");
}

TEST_F(SdkWebUtilTest, DroppedConnectionFailsThePostWithAnEmptyText) {
    LogIn();
    SetFaults({.drop = true});
    const Outcome o =
        Post(std::string(api::kUserCoinInfoPath), nlohmann::json{{api::kSysCode, "coin"}}.dump());
    EXPECT_EQ(o.fails, 1);
    EXPECT_EQ(o.successes, 0);
    EXPECT_EQ(o.text, "");
}

TEST_F(SdkWebUtilTest, TimedOutPostFailsWithAnEmptyTextAndLogsTheError) {
    LogIn();
    SdkWebUtil::settings.postTimeoutSeconds = 1;
    SetFaults({.delayMs = 1800});
    const Outcome o =
        Post(std::string(api::kUserCoinInfoPath), nlohmann::json{{api::kSysCode, "coin"}}.dump());
    EXPECT_EQ(o.fails, 1);
    EXPECT_EQ(o.text, "");
    EXPECT_TRUE(Logged("failed:"));
}

TEST_F(SdkWebUtilTest, GetFailuresHandOnTheErrorTextNotTheBody) {
    LogIn();
    // The server answers a GET with 404 and an envelope body.
    const Outcome refused = Get(server_->url() + std::string(api::kUserCoinInfoPath));
    EXPECT_EQ(refused.fails, 1);
    EXPECT_FALSE(refused.text.empty());
    EXPECT_EQ(refused.text.find(std::string(api::kCode)), std::string::npos) << refused.text;

    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    SdkWebUtil::settings.getTimeoutSeconds = 1;
    const Outcome timedOut = Get(silent.url());
    EXPECT_EQ(timedOut.fails, 1);
    EXPECT_FALSE(timedOut.text.empty());
}

TEST_F(SdkWebUtilTest, DefaultTimeOutsAreTwentyAndTenSeconds) {
    EXPECT_EQ(SdkWebUtil::settings.postTimeoutSeconds, 20);
    EXPECT_EQ(SdkWebUtil::settings.getTimeoutSeconds, 10);
}

TEST_F(SdkWebUtilTest, NothingIsSentBeforeLogin) {
    // Both fail inside their first step, before any frame could send.
    Outcome post;
    host_->StartCoroutine(SdkWebUtil::SendPostRequest(server_->url() + std::string(api::kUserCoinInfoPath),
                                                      "{}", OnSuccess(post), OnFail(post)));
    EXPECT_EQ(post.fails, 1);
    EXPECT_EQ(post.text, SdkWebUtil::kPostNotLoggedIn);
    EXPECT_FALSE(Logged("SdkWebUtil"));

    Outcome get;
    host_->StartCoroutine(
        SdkWebUtil::SendGetRequest(server_->url(), SdkWebUtil::Query{}, OnSuccess(get), OnFail(get)));
    EXPECT_EQ(get.fails, 1);
    EXPECT_EQ(get.text, SdkWebUtil::kGetNotLoggedIn);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);

    // A hook that answers no header counts as no login.
    SdkWebUtil::loginAdHeader = [] { return std::optional<std::string>(); };
    Outcome noHeader;
    host_->StartCoroutine(
        SdkWebUtil::SendPostRequest(server_->url(), "{}", OnSuccess(noHeader), OnFail(noHeader)));
    EXPECT_EQ(noHeader.text, SdkWebUtil::kPostNotLoggedIn);
    Frames(3);
    EXPECT_EQ(post.fails + get.fails + noHeader.fails, 3);
    EXPECT_EQ(post.successes + get.successes + noHeader.successes, 0);
}

TEST_F(SdkWebUtilTest, TokensAndTheSignedHeaderNeverReachTheLog) {
    const nlohmann::json login = LogIn();
    const nlohmann::json& header = login.at(std::string(api::kAdHeader));
    const std::string token = header.at(std::string(api::kHeaderToken)).get<std::string>();
    const std::string sign = header.at(std::string(api::kHeaderSign)).get<std::string>();
    ASSERT_FALSE(token.empty());
    ASSERT_FALSE(sign.empty());
    log().Clear();
    // A second login's reply carries a header with a token and a signature
    // again; a request body may carry them too.
    const Outcome relogin =
        Post(std::string(api::kLoginPath),
             nlohmann::json{{api::kDeviceId, "device-1"}, {api::kDeviceKey, std::string(40, 'k')}}.dump());
    ASSERT_EQ(relogin.successes, 1);
    const Outcome echoed = Post(std::string(api::kUserCoinInfoPath), header_);
    EXPECT_EQ(echoed.successes + echoed.fails, 1);
    Get(server_->url() + std::string(api::kUserCoinInfoPath));
    ASSERT_GE(log().Count("SdkWebUtil"), 3);
    for (const auto& line : log().lines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(sign), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(header_), std::string::npos) << line.text;
    }
}

TEST_F(SdkWebUtilTest, PingOnlyLogsItsOutcome) {
    // No login is needed; the server answers a GET with 404.
    const std::string url = server_->url() + "/ping";
    SdkWebUtil::PingUrl(url);
    EXPECT_TRUE(FramesUntil([&] { return Logged("ping " + url); }));
    EXPECT_TRUE(Logged("status 404"));

    engine::GameObject::Destroy(host_->gameObject());
    Frames(1);
    SdkWebUtil::PingUrl(url);
    EXPECT_TRUE(Logged("no SDK host"));
}

TEST_F(SdkWebUtilTest, RequestOfADestroyedHostIsDroppedSilently) {
    LogIn();
    SetFaults({.delayMs = 200});
    const std::string body = nlohmann::json{{api::kSysCode, "coin"}}.dump();
    Outcome dropped;
    host_->StartCoroutine(SdkWebUtil::SendPostRequest(server_->url() + std::string(api::kUserCoinInfoPath),
                                                      body, OnSuccess(dropped), OnFail(dropped)));
    Frames(1);
    engine::GameObject::Destroy(host_->gameObject());
    Frames(1);
    // A later request on a new host answers after the first one's reply.
    host_ = &CreateHost();
    const Outcome later = Post(std::string(api::kUserCoinInfoPath), body);
    EXPECT_EQ(later.successes, 1);
    EXPECT_FALSE(dropped.done());
}

TEST_F(SdkWebUtilTest, GetUrlsJoinTheQueryInOrder) {
    struct Case {
        std::optional<SdkWebUtil::Query> query;
        std::string url;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "http://h/p"},
        {SdkWebUtil::Query{}, "http://h/p?"},
        {SdkWebUtil::Query{{"b", "2"}, {"a", "x y"}}, "http://h/p?b=2&a=x y"},
    };
    for (const auto& c : cases) EXPECT_EQ(SdkWebUtil::BuildUrl("http://h/p", c.query), c.url);
}

TEST_F(SdkWebUtilTest, ReplyCleanUpUnescapesEverySlash) {
    EXPECT_EQ(SdkWebUtil::CleanReply(R"({"u":"http:\/\/a\/b"})"), R"({"u":"http://a/b"})");
    EXPECT_EQ(SdkWebUtil::CleanReply(R"(\\/)"), R"(\/)");
}

// The outcome of one GetConfig call.
struct ConfigOutcome {
    int successes = 0;
    int fails = 0;
    std::string text;
    std::optional<RvSDK::ConfigModel> model;
    bool done() const { return successes + fails > 0; }
};

class SdkWebUtilConfigTest : public SdkWebUtilTest {
protected:
    ConfigOutcome GetConfig() {
        ConfigOutcome o;
        SdkWebUtil::GetConfig([&o](const RvSDK::ConfigModel& m) { ++o.successes, o.model = m; },
                              [&o](const std::string& t) { ++o.fails, o.text = t; });
        EXPECT_TRUE(FramesUntil([&] { return o.done(); }));
        Frames(3);  // a second callback would show here
        return o;
    }
    void PointAtServer() {
        SdkWebUtil::serverHost = [this] { return server_->url() + std::string(api::kGameService); };
    }
};

TEST_F(SdkWebUtilConfigTest, GetConfigReadsTheServersRecord) {
    LogIn();
    PointAtServer();
    const ConfigOutcome o = GetConfig();
    ASSERT_EQ(o.successes, 1) << o.text;
    EXPECT_EQ(o.fails, 0);
    ASSERT_TRUE(o.model->OKSpin && o.model->OKSpin->home);
    EXPECT_EQ(o.model->OKSpin->home->isShow, 0);
    ASSERT_TRUE(o.model->ZureveVar);
    EXPECT_FALSE(o.model->ZureveVar->images.empty());
}

TEST_F(SdkWebUtilConfigTest, GetConfigFailuresReachOnlyFailWithTheirText) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string text;  // empty: any text that is an envelope
    };
    const std::vector<Case> cases = {
        {"before login", [] {}, SdkWebUtil::kPostNotLoggedIn},
        {"no server host", [this] { LogIn(), SdkWebUtil::serverHost = nullptr; }, "no server host"},
        {"refused with a message",
         [this] {
             nlohmann::json forged = LogIn().at(std::string(api::kAdHeader));
             forged[std::string(api::kHeaderTimestamp)] = "1";
             SdkWebUtil::loginAdHeader = [text = forged.dump()] { return std::optional<std::string>(text); };
         },
         "bad signature"},
        {"status 500", [this] { LogIn(), SetFaults({.status = 500}); }, ""},
    };
    for (const Case& c : cases) {
        SdkWebUtil::loginAdHeader = nullptr;
        SetFaults({});
        PointAtServer();
        c.arrange();
        log().Clear();
        const ConfigOutcome o = GetConfig();
        EXPECT_EQ(o.successes, 0) << c.name;
        EXPECT_EQ(o.fails, 1) << c.name;
        if (c.text.empty())
            EXPECT_NE(ReplyEnvelope::Read(o.text).code, -1) << c.name << ": " << o.text;
        else
            EXPECT_EQ(o.text, c.text) << c.name;
        EXPECT_TRUE(Logged(SdkWebUtil::kConfigFailPrefix)) << c.name;
    }
}

TEST_F(SdkWebUtilConfigTest, AReplyThatIsNoEnvelopeFailsWithAnEmptyText) {
    LogIn();
    PointAtServer();
    SetFaults({.nonJson = true});
    const ConfigOutcome o = GetConfig();
    EXPECT_EQ(o.successes, 0);
    EXPECT_EQ(o.fails, 1);
    EXPECT_EQ(o.text, "");
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
