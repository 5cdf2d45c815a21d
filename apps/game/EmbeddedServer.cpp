/*
 * Settles which reward server the run talks to and publishes its address through
 * RewardServerAddress, which TrustCa later reads back. Start takes one of two paths: a remote
 * address is checked and recorded, leaving server_ null, while an empty one creates a server,
 * starts it and records the url it reports. Call Start before TrustCa, since the certificate file
 * is tied to the address recorded by then. Stop and the destructor act only on a server this
 * object owns.
 */
#include "apps/game/EmbeddedServer.h"

#include <fstream>
#include "apps/reward-server/RewardServer.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "platform/web/RewardServerAddress.h"

namespace game_app {
using Torvik::Bramble::Platform::RewardServerAddress;

EmbeddedServer::EmbeddedServer() = default;

EmbeddedServer::~EmbeddedServer() {
    Stop();
}

std::string EmbeddedServer::HostOf(const std::string& url) {
    std::string rest;
    for (const char* scheme : {"http://", "https://"})
        if (url.rfind(scheme, 0) == 0) rest = url.substr(std::string(scheme).size());
    // Empty both when neither scheme matched and when nothing follows the scheme; Start refuses
    // either. The match is case-sensitive.
    if (rest.empty()) return {};
    if (rest.front() == '[') {
        // An IPv6 host holds colons itself, so it ends at its bracket: "[::1]:80" gives "::1", and
        // a missing bracket gives an empty host.
        const auto close = rest.find(']');
        return close == std::string::npos ? std::string() : rest.substr(1, close - 1);
    }
    return rest.substr(0, rest.find_first_of(":/?#"));
}

bool EmbeddedServer::Start(const std::string& remoteUrl) {
    if (!remoteUrl.empty()) {
        const std::string host = HostOf(remoteUrl);
        if (host.empty()) {
            engine::Log::Errorf("game: the reward server {} is not an http or https address", remoteUrl);
            return false;
        }
        if (remoteUrl.rfind("http://", 0) == 0 && !reward_server::RewardServer::IsLoopback(host)) {
            engine::Log::Errorf("game: refusing plain http to the reward server on {}; use https", host);
            return false;
        }
        RewardServerAddress::Set(remoteUrl);
        engine::Log::Infof("game: using the reward server at {}", RewardServerAddress::Get());
        return true;
    }
    // Defaults: any free port on 127.0.0.1, files in the user data folder.
    server_ = std::make_unique<reward_server::RewardServer>(reward_server::RewardServerSettings{});
    if (!server_->Start()) {
        // Without the reset, Stop would later act on a server that did not start.
        server_.reset();
        engine::Log::Error("game: the embedded reward server did not start");
        return false;
    }
    RewardServerAddress::Set(server_->url());
    engine::Log::Infof("game: embedded reward server at {}", server_->url());
    return true;
}

bool EmbeddedServer::TrustCa(const std::string& caFile) {
    if (!std::ifstream(caFile)) {
        engine::Log::Errorf("game: cannot read the reward server's certificate authority {}", caFile);
        return false;
    }
    if (!engine::WebRequest::TrustCaFile(RewardServerAddress::Get(), caFile)) {
        engine::Log::Errorf("game: the reward server address {} does not parse", RewardServerAddress::Get());
        return false;
    }
    engine::Log::Infof("game: the reward server is trusted through the certificate authority {}", caFile);
    return true;
}

void EmbeddedServer::Stop() {
    if (!server_) return;
    server_->Stop();
    server_.reset();
    engine::Log::Info("game: embedded reward server stopped");
}

}  // namespace game_app
