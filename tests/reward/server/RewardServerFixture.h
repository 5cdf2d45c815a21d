#pragma once
// A real reward server on 127.0.0.1 with its SQLite file and signing secret
// in the test's temporary folder, and a client to post to it.

#include <functional>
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

// The key the tests' device `deviceId` registers, and its login body.
std::string DeviceKey(const std::string& deviceId);
std::string LoginBody(const std::string& deviceId);
// Posts `body` with `adHeader` (none when nothing) to the server on `port`
// of 127.0.0.1.
Reply PostTo(int port, const std::string& path, const std::string& body,
             const std::optional<std::string>& adHeader = std::nullopt);

class RewardServerTest : public test_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    reward_server::RewardServerSettings Settings() const;
    // The rules the next StartServer uses.
    reward_server::ServerRules rules_;
    // Changes the settings of the next StartServer (when set).
    std::function<void(reward_server::RewardServerSettings&)> tweakSettings_;
    // Starts (again) on the same files.
    void StartServer();
    reward_server::RewardServer& server() { return *server_; }
    std::string Secret() const;

    // Posts `body` with `adHeader` (none when nothing).
    Reply Post(const std::string& path, const std::string& body,
               const std::optional<std::string>& adHeader = std::nullopt);
    // Logs `deviceId` in (with its key) and answers the login's data.
    nlohmann::json Login(const std::string& deviceId);
    // The header text of a login's data.
    static std::string HeaderOf(const nlohmann::json& login);
    double Coins(const std::string& header, const std::string& sysCode = "coin");
    // The ad network's key on file, and a watch report body of the
    // header's device signed with it (a fresh transaction id each time).
    std::string AdNetworkKey() const;
    std::string Watched(const std::string& header, const std::string& placement);

private:
    std::unique_ptr<reward_server::RewardServer> server_;
    int watchReports_ = 0;
};

}  // namespace reward_test
