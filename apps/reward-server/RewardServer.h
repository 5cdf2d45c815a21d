#pragma once
// The reward server: the requests of RewardService's modules over
// HttpServer, with GET /health answered on the I/O thread. Plain HTTP only
// on a loopback address; HTTPS when given a certificate and its key.
// Embeddable: the game and the tests start one in their own process.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "apps/reward-server/HttpServer.h"
#include "apps/reward-server/ServerSettings.h"

namespace reward_server {

class RewardService;
class RewardStore;

// The standalone program's port; an embedded server takes any free one.
inline constexpr int kDefaultPort = 8470;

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
    std::unique_ptr<HttpServer> http_;
    std::mutex faultsMutex_;
    ReplyFaults faults_;
    int port_ = 0;
};

}  // namespace reward_server
