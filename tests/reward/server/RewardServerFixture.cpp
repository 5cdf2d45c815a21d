#include "tests/reward/server/RewardServerFixture.h"

#include <httplib.h>

#include <ctime>
#include <fstream>

#include "platform/web/AdWatchSignature.h"
#include "platform/web/RewardApi.h"

namespace reward_test {
namespace api = platform::reward_api;

void RewardServerTest::SetUp() {
    EngineTest::SetUp();
    StartServer();
}

void RewardServerTest::TearDown() {
    server_.reset();
    EngineTest::TearDown();
}

reward_server::RewardServerSettings RewardServerTest::Settings() const {
    reward_server::RewardServerSettings s;
    s.database = tempDir() / "reward.db";
    s.secretFile = tempDir() / "secret";
    s.rules = rules_;
    if (tweakSettings_) tweakSettings_(s);
    return s;
}

void RewardServerTest::StartServer() {
    server_.reset();
    server_ = std::make_unique<reward_server::RewardServer>(Settings());
    ASSERT_TRUE(server_->Start());
}

namespace {

std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

std::string RewardServerTest::Secret() const {
    return FirstLine(Settings().secretFile);
}

std::string RewardServerTest::AdNetworkKey() const {
    return FirstLine(Settings().secretFile.parent_path() / api::kAdNetworkKeyFileName);
}

std::string RewardServerTest::Watched(const std::string& header, const std::string& placement) {
    const std::string device = nlohmann::json::parse(header).at(std::string(api::kHeaderDeviceId));
    const std::string stamp = std::to_string(std::time(nullptr));
    const std::string transaction = "tx-" + std::to_string(++watchReports_) + "-" + stamp;
    return nlohmann::json{{"placement", placement},
                          {api::kAdReport,
                           {{api::kAdReportDeviceId, device},
                            {api::kAdReportPlacement, placement},
                            {api::kAdReportTimestamp, stamp},
                            {api::kAdReportTransactionId, transaction},
                            {api::kAdReportSignature, *api::AdReportSignature(device, placement, stamp,
                                                                              transaction, AdNetworkKey())}}}}
        .dump();
}

Reply RewardServerTest::Post(const std::string& path, const std::string& body,
                             const std::optional<std::string>& adHeader) {
    return PostTo(server_->port(), path, body, adHeader);
}

Reply PostTo(int port, const std::string& path, const std::string& body,
             const std::optional<std::string>& adHeader) {
    httplib::Client client("127.0.0.1", port);
    httplib::Headers headers;
    if (adHeader) headers.emplace(std::string(api::kAdHeaderName), *adHeader);
    Reply reply;
    if (auto res = client.Post(path.c_str(), headers, body, "application/json")) {
        reply.status = res->status;
        reply.body = res->body;
        reply.json = nlohmann::json::parse(res->body, nullptr, false);
    }
    return reply;
}

std::string DeviceKey(const std::string& deviceId) {
    return "device-key-of-" + deviceId + std::string(32, 'k');
}

std::string LoginBody(const std::string& deviceId) {
    return nlohmann::json{{api::kDeviceId, deviceId}, {api::kDeviceKey, DeviceKey(deviceId)}}.dump();
}

nlohmann::json RewardServerTest::Login(const std::string& deviceId) {
    const Reply r = Post(std::string(api::kLoginPath), LoginBody(deviceId));
    EXPECT_EQ(r.code(), 0) << r.body;
    return r.code() == 0 ? r.data() : nlohmann::json();
}

std::string RewardServerTest::HeaderOf(const nlohmann::json& login) {
    return login.at(std::string(api::kAdHeader)).dump();
}

double RewardServerTest::Coins(const std::string& header, const std::string& sysCode) {
    const Reply r =
        Post(std::string(api::kUserCoinInfoPath), nlohmann::json{{"sysCode", sysCode}}.dump(), header);
    EXPECT_EQ(r.code(), 0) << r.body;
    return r.code() == 0 ? r.data().at("userCoin").at("coin").get<double>() : -1;
}

}  // namespace reward_test
