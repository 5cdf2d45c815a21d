#pragma once
// A real reward server on 127.0.0.1 with its SQLite file and signing secret
// in the test's temporary folder, and a client to post to it.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/reward-server/RewardServer.h"
#include "tests/support/EngineFixture.h"

namespace reward_test {

struct Reply {
    int status = 0;  // 0: no reply (transport error)
    std::string body;
    nlohmann::json json;  // discarded when the body is not JSON
    int code() const { return json.is_object() ? json.value("code", -1) : -1; }
    const nlohmann::json& data() const { return json.at("data"); }
};

// Posts `body` with `adHeader` (none when nothing) to the server on `port`
// of 127.0.0.1.
Reply PostTo(int port, const std::string& path, const std::string& body,
             const std::optional<std::string>& adHeader = std::nullopt);

class RewardServerTest : public test_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    reward_server::RewardServerSettings Settings() const;
    // Starts (again) on the same files.
    void StartServer();
    reward_server::RewardServer& server() { return *server_; }
    std::string Secret() const;

    // Posts `body` with `adHeader` (none when nothing).
    Reply Post(const std::string& path, const std::string& body,
               const std::optional<std::string>& adHeader = std::nullopt);
    // Logs `deviceId` in and answers the login's data.
    nlohmann::json Login(const std::string& deviceId);
    // The header text of a login's data.
    static std::string HeaderOf(const nlohmann::json& login);
    double Coins(const std::string& header, const std::string& sysCode = "coin");

private:
    std::unique_ptr<reward_server::RewardServer> server_;
};

}  // namespace reward_test
