// The reward server against clients that are slow, idle, huge or too many,
// over raw sockets to the real server on 127.0.0.1.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/web/RewardApi.h"
#include "tests/reward/server/RewardServerFixture.h"
#include "tests/support/CaseNames.h"

namespace reward_test {
namespace {
namespace api = platform::reward_api;
using namespace std::chrono_literals;
using reward_server::RewardServer;
using test_support::operator<<;

// An upper limit for waits that end as soon as the awaited event happens, so a passing test does
// not spend the 20 seconds. Only a failing one does.
constexpr auto kGenerous = 20s;

// A client socket that sends exactly the bytes a test gives it.
class RawClient {
public:
    // Connects to loopback and blocks until the kernel has finished the handshake. That can happen
    // before the server accepts the connection, so connected() alone does not show that the server
    // has taken it up.
    explicit RawClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed connect goes through Close(), so fd_ is either an open, connected socket or -1.
        // connected() relies on that.
        if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) Close();
    }
    ~RawClient() { Close(); }
    // The object owns its descriptor. A copy would close the same number a second time, by which
    // time it may belong to another socket.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return fd_ >= 0; }
    // Can be called repeatedly: setting fd_ to -1 makes the destructor's later call do nothing.
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // False once the server has closed or reset the connection.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            // send() may take only part of the bytes, so the loop drops what was taken and goes
            // on. Without MSG_NOSIGNAL, writing to a connection the server has closed would raise
            // SIGPIPE and end the whole test process instead of returning an error.
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    // True when the server has closed (or reset) the connection within
    // `wait`; what it sent before is kept in received().
    bool Closed(std::chrono::milliseconds wait) {
        // Data that arrives does not end the wait: it is collected, and the loop reads on until
        // the end of the stream. The 20 ms poll slices let the deadline be checked regularly, so
        // the call can overrun `wait` by about one slice. With fd_ at -1 poll() reports nothing,
        // and the result is false after the full wait.
        const auto end = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            // Zero is an orderly close and a negative value an error such as a reset. Both count
            // as closed, because a server that stops reading early may cause either.
            if (n <= 0) return true;
            received_.append(buffer, static_cast<std::size_t>(n));
        }
        return false;
    }
    const std::string& received() const { return received_; }

private:
    int fd_ = -1;
    std::string received_;
};

class TransportTest : public test_support::EngineTest {
protected:
    // Each name gets its own directory under tempDir(), with its own database and secret. A test
    // that runs two servers must pass two names to keep their files apart.
    reward_server::RewardServerSettings Settings(const std::string& name = "a") const {
        reward_server::RewardServerSettings s;
        std::filesystem::create_directories(tempDir() / name);
        s.database = tempDir() / name / "reward.db";
        s.secretFile = tempDir() / name / "secret";
        s.fullSync = false;
        return s;
    }
    // For servers that must start. A failure is recorded but does not stop the test, and the
    // server is returned either way. The caller owns it and has to keep it alive while clients use
    // its port.
    std::unique_ptr<RewardServer> Start(reward_server::RewardServerSettings s) {
        auto server = std::make_unique<RewardServer>(std::move(s));
        EXPECT_TRUE(server->Start());
        return server;
    }
    // Makes one complete login over a new connection and returns the code from the reply. The
    // tests take 0 as proof that the server still does real work.
    static int LoginCode(int port) {
        return PostTo(port, std::string(api::kLoginPath), LoginBody("device-a")).code();
    }
    // Folds two checks into one number: the HTTP status is returned only if a reply came and the
    // code in its JSON body is 0. No reply, or a body without that code, gives 0, so comparing
    // with 200 covers both.
    static int HealthStatus(int port, const std::string& host = "127.0.0.1") {
        httplib::Client client(host, port);
        const auto res = client.Get(std::string(api::kHealthPath));
        return res && nlohmann::json::parse(res->body, nullptr, false).value("code", -1) == 0 ? res->status
                                                                                              : 0;
    }
};

TEST_F(TransportTest, AThousandSlowAndIdleConnectionsLeaveRoomForRequests) {
    // Both ends of every connection live in this process.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // 1000 connections with both ends here need about 2000 descriptors, more than a common soft
    // limit of 1024. The soft limit may be raised without privileges, but only up to the hard one,
    // hence the min().
    if (files.rlim_cur < 4096 && files.rlim_max > files.rlim_cur) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    auto s = Settings();
    s.limits.headerTimeout = 120s;  // none of them is cut while the test runs
    const auto server = Start(s);
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < 1000; ++i) {
        clients.push_back(std::make_unique<RawClient>(server->port()));
        ASSERT_TRUE(clients.back()->connected()) << i;
        // Every other one starts a header and trickles on.
        if (i % 2 == 1) {
            // The request stops inside the header name, so these 500 connections each hold an
            // unfinished header. The other 500 send nothing at all.
            ASSERT_TRUE(clients.back()->Send("POST /account/login HTTP/1.1\r\nHo"));
        }
    }
    // One more byte to each odd-numbered client, once all 1000 are open. The headers grow but
    // still do not end.
    for (std::size_t i = 1; i < clients.size(); i += 2) ASSERT_TRUE(clients[i]->Send("s"));
    EXPECT_EQ(LoginCode(server->port()), 0);
    EXPECT_EQ(HealthStatus(server->port()), 200);
}

TEST_F(TransportTest, AHeaderTricklingPastItsDeadlineIsCut) {
    auto s = Settings();
    // Trickled lines must not extend this limit. At one line every 50 ms about six fit into 300
    // ms. If each line restarted the clock, the loop below would run for its full 20 seconds and
    // `cut` would stay false.
    s.limits.headerTimeout = 300ms;
    const auto server = Start(s);
    RawClient slow(server->port());
    ASSERT_TRUE(slow.Send("POST /account/login HTTP/1.1\r\n"));
    // A header line every 50 ms keeps the connection busy, never done.
    bool cut = false;
    // Each round sends a line and then listens for 50 ms, which is also what paces the lines. The
    // cut may show up as a failed send or as a closed read, so either ends the loop.
    for (const auto end = std::chrono::steady_clock::now() + kGenerous;
         !cut && std::chrono::steady_clock::now() < end;)
        cut = !slow.Send("X-Slow: 1\r\n") || slow.Closed(50ms);
    EXPECT_TRUE(cut);
    EXPECT_EQ(slow.received(), "") << "cut without a reply";

    // A header that arrives whole in time is answered.
    RawClient quick(server->port());
    // "Connection: close" makes the server end the connection after its reply. Closed() waits for
    // that end, so a connection kept alive would hold it up.
    ASSERT_TRUE(quick.Send("GET /health HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"));
    EXPECT_TRUE(quick.Closed(kGenerous));
    EXPECT_EQ(quick.received().rfind("HTTP/1.1 200", 0), 0u) << quick.received();
}

// Every line in `head` must end in CRLF, because the test adds only the blank line that closes the
// header.
struct HugeCase {
    const char* name;
    std::string head;  // the header's own lines
    std::string body;  // what is sent of the body: far less than it announces
};

class HugeBodyTest : public TransportTest, public ::testing::WithParamInterface<HugeCase> {};

// Smaller chunks that together pass 64 KiB.
std::string SmallChunks() {
    // Each chunk carries 0x1000 = 4096 bytes, so 16 chunks make exactly 64 KiB and the 17th passes
    // it; all 20 hold 81920 bytes. There is no closing zero-length chunk, so the server cannot
    // wait for the end of the body.
    std::string out;
    for (int i = 0; i < 20; ++i) out += "1000\r\n" + std::string(0x1000, 'a') + "\r\n";
    return out;
}

TEST_P(HugeBodyTest, IsRefusedBeforeItIsRead) {
    const auto server = Start(Settings());
    RawClient client(server->port());
    const std::string request =
        "POST /account/login HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\n" + GetParam().head +
        "\r\n";
    ASSERT_TRUE(client.Send(request));
    client.Send(GetParam().body);  // the server may stop reading part way
    // The whole reply has to be in before it is examined, and Closed() is what collects it.
    ASSERT_TRUE(client.Closed(kGenerous));
    const std::string& reply = client.received();
    EXPECT_EQ(reply.rfind("HTTP/1.1 413", 0), 0u) << reply;
    const auto body = nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n") + 4), nullptr, false);
    EXPECT_EQ(body.value("code", -1), api::kMalformedBody) << reply;
    // The server still serves.
    EXPECT_EQ(LoginCode(server->port()), 0);
}

// The 1 GiB cases (hex 40000000 is 1073741824) send only 4096 bytes, and the 65537 case, one byte
// over 64 KiB, sends 100. A 413 there can only come from the announced size, since the rest never
// arrives. The small chunks each look harmless, so there the running total has to be checked.
INSTANTIATE_TEST_SUITE_P(
    Bodies, HugeBodyTest,
    ::testing::Values(HugeCase{"one chunk of 1 GiB", "Transfer-Encoding: chunked\r\n",
                               "40000000\r\n" + std::string(4096, 'a')},
                      HugeCase{"small chunks past 64 KiB", "Transfer-Encoding: chunked\r\n", SmallChunks()},
                      HugeCase{"a length of 1 GiB", "Content-Length: 1073741824\r\n", std::string(4096, 'a')},
                      HugeCase{"a length just past 64 KiB", "Content-Length: 65537\r\n",
                               std::string(100, 'a')}));

TEST_F(TransportTest, ConnectionsPastTheCapAreAnswered503AndClosed) {
    auto s = Settings();
    s.limits.maxConnections = 4;
    // Long enough that no idle client is cut during the test. A cut would free a place and let the
    // fifth connection in.
    s.limits.headerTimeout = 120s;
    const auto server = Start(s);
    std::vector<std::unique_ptr<RawClient>> idle;
    // These four fill the cap without sending a byte, so the login that follows is the connection
    // too many.
    for (int i = 0; i < 4; ++i) idle.push_back(std::make_unique<RawClient>(server->port()));
    const Reply refused = PostTo(server->port(), std::string(api::kLoginPath), LoginBody("device-a"));
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.code(), api::kServerError) << refused.body;

    idle.clear();
    // Once the server has seen them close, there is room again.
    int code = -1;
    // The server learns of the closed sockets in its own time, so the first logins may still be
    // refused. The loop tries again every 20 ms until one succeeds or the time is up.
    for (const auto end = std::chrono::steady_clock::now() + kGenerous;
         code != 0 && std::chrono::steady_clock::now() < end;) {
        code = LoginCode(server->port());
        if (code != 0) std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(code, 0);
}

TEST_F(TransportTest, ASecondServerOnAPortInUseFails) {
    const auto first = Start(Settings("a"));
    // Separate files for the second server leave the port as the only thing the two share, so a
    // failed start can only be blamed on that.
    auto s = Settings("b");
    s.port = first->port();
    RewardServer second(s);
    EXPECT_FALSE(second.Start());
    EXPECT_FALSE(second.running());
    EXPECT_TRUE(log().Contains("address in use"));
    // Every login still reaches the first server.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(LoginCode(first->port()), 0);
}

TEST_F(TransportTest, HealthAnswersWhileEveryWorkerIsBusy) {
    auto s = Settings();
    // One worker and a delay of 3000 ms mean that a single login keeps the whole pool busy.
    s.limits.workers = 1;
    s.faults.delayMs = 3000;
    const auto server = Start(s);
    auto login = std::async(std::launch::async, [port = server->port()] { return LoginCode(port); });
    std::this_thread::sleep_for(200ms);  // lets the login reach the one worker
    EXPECT_EQ(HealthStatus(server->port()), 200);
    // A zero wait only asks whether the login is done. Had health queued behind it, the login
    // would have finished by now and the status would be ready, not timeout.
    EXPECT_EQ(login.wait_for(0s), std::future_status::timeout) << "health waited for the store";
    EXPECT_EQ(login.get(), 0);
}

struct LoopbackCase {
    const char* name;
    const char* host;
    bool loopback;
};

class LoopbackTest : public TransportTest, public ::testing::WithParamInterface<LoopbackCase> {};

TEST_P(LoopbackTest, PlainHttpServesOnlyWhereTheHostResolvesToLoopback) {
    EXPECT_EQ(RewardServer::IsLoopback(GetParam().host), GetParam().loopback);
    auto s = Settings();
    s.host = GetParam().host;
    // Built directly and not through Start(...), which expects success, while here some hosts must
    // be refused.
    RewardServer server(s);
    EXPECT_EQ(server.Start(), GetParam().loopback);
    EXPECT_EQ(log().Contains("not a loopback address"), !GetParam().loopback);
    if (GetParam().loopback) {
        EXPECT_EQ(HealthStatus(server.port(), s.host), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, LoopbackTest,
                         ::testing::Values(LoopbackCase{"a name that only begins 127", "127.evil.example",
                                                        false},
                                           LoopbackCase{"localhost", "localhost", true},
                                           LoopbackCase{"127.0.0.1", "127.0.0.1", true},
                                           LoopbackCase{"another loopback address", "127.0.0.2", true},
                                           LoopbackCase{"IPv6 loopback", "::1", true},
                                           LoopbackCase{"every address", "0.0.0.0", false},
                                           LoopbackCase{"every IPv6 address", "::", false},
                                           LoopbackCase{"a public address", "192.0.2.1", false},
                                           LoopbackCase{"nothing", "", false}));

}  // namespace
}  // namespace reward_test
