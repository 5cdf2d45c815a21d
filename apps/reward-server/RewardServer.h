#pragma once
// The reward server: the requests of RewardService and PartnerService over
// HttpServer, with GET /health answered on the I/O thread. Plain HTTP only
// on a loopback address; HTTPS when given a certificate and its key.
// Embeddable: the game and the tests start one in their own process.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "apps/reward-server/HttpServer.h"
#include "apps/reward-server/ServerRules.h"

namespace reward_server {

class RewardService;
class BoxService;
class RewardStore;
class PartnerService;

// The standalone program's port; an embedded server takes any free one.
inline constexpr int kDefaultPort = 8470;

// Faults for tests, applied to every reply while set.
struct ReplyFaults {
    int delayMs = 0;       // wait before answering
    int status = 0;        // answer this HTTP status in place of the real one
    bool nonJson = false;  // answer a body that is not JSON
    bool drop = false;     // close the connection in the middle of the reply
};

struct RewardServerSettings {
    std::filesystem::path database;    // default: the user data folder's reward-server.db
    std::filesystem::path secretFile;  // default: the user data folder's secret file
    std::filesystem::path configFile;  // the remote configuration record (JSON); default: the built-in one
    std::string host = "127.0.0.1";
    int port = 0;                    // 0: any free port
    std::filesystem::path certFile;  // both set: HTTPS
    std::filesystem::path keyFile;
    bool fullSync = true;     // wait for the disk at every commit
    bool groupCommit = true;  // concurrent grants share one commit
    ReplyFaults faults;
    // The gift boxes' rules (JSON); default: the built-in ones.
    std::filesystem::path boxRulesFile;
    // Credential lifetime and the limits of client-asked grants.
    ServerRules rules;
    ConnectionLimits limits;
};

class RewardServer {
public:
    explicit RewardServer(RewardServerSettings settings);
    ~RewardServer();
    RewardServer(const RewardServer&) = delete;
    RewardServer& operator=(const RewardServer&) = delete;

    // Opens the store, reads the secret, binds and starts serving; false
    // after an error line.
    bool Start();
    // Stops serving and closes the store; Start may follow.
    void Stop();
    bool running() const { return http_ != nullptr; }
    int port() const { return port_; }
    // The base address, e.g. http://127.0.0.1:port.
    std::string url() const;

    void SetFaults(const ReplyFaults& faults);
    // True when `host` (an address or a name) resolves, and only to
    // loopback addresses (127.0.0.0/8, ::1).
    static bool IsLoopback(const std::string& host);

private:
    ReplyFaults Faults();
    HttpReply Serve(const HttpRequest& request);

    RewardServerSettings settings_;
    std::unique_ptr<RewardStore> store_;
    std::unique_ptr<RewardService> service_;
    std::unique_ptr<BoxService> boxes_;
    std::unique_ptr<PartnerService> partner_;
    std::unique_ptr<HttpServer> http_;
    std::mutex faultsMutex_;
    ReplyFaults faults_;
    int port_ = 0;
};

}  // namespace reward_server
