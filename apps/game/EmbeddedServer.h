#pragma once
// The reward server the game talks to: by default one started in this
// process on a free loopback port, its database and signing secret in the
// user data folder; a remote one when the player names it. Either way its
// address becomes the run's RewardServerAddress.

#include <memory>
#include <string>

namespace reward_server {
class RewardServer;
}

namespace game_app {

class EmbeddedServer {
public:
    EmbeddedServer();
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // Starts the in-process server, or with `remoteUrl` (http or https;
    // plain http only to a loopback host) only records that address. False
    // after an error line.
    bool Start(const std::string& remoteUrl);
    // Stops the in-process server, if one runs.
    void Stop();

    // HTTPS to the run's reward server trusts the certificate authorities
    // in `caFile` (PEM) in place of the system's; false after an error line
    // when the file cannot be read. Needs the engine up.
    static bool TrustCa(const std::string& caFile);

    // The host part of an http or https address; empty when it is neither.
    static std::string HostOf(const std::string& url);

private:
    std::unique_ptr<reward_server::RewardServer> server_;
};

}  // namespace game_app
