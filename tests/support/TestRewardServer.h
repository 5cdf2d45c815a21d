#pragma once
// A real reward server on 127.0.0.1 for client tests, its files in the
// test's folder and without fsync (the server's own tests cover that).

#include <filesystem>
#include <memory>

#include "apps/reward-server/RewardServer.h"

namespace test_support {

inline reward_server::RewardServerSettings TestServerSettings(const std::filesystem::path& dir) {
    reward_server::RewardServerSettings s;
    s.database = dir / "reward.db";
    s.secretFile = dir / "secret";
    s.fullSync = false;
    return s;
}

// Null when it does not start.
inline std::unique_ptr<reward_server::RewardServer> StartTestServer(
    const reward_server::RewardServerSettings& s) {
    auto server = std::make_unique<reward_server::RewardServer>(s);
    if (!server->Start()) return nullptr;
    return server;
}

}  // namespace test_support
