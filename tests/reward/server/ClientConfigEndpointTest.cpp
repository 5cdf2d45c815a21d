#include <httplib.h>

#include <fstream>
#include <string>

#include "platform/web/RewardApi.h"
#include "tests/reward/server/RewardServerFixture.h"

namespace reward_test {
namespace {
namespace api = platform::reward_api;
using nlohmann::json;

const std::string kConfigPath = std::string(api::kGameService) + std::string(api::kConfigPath);

TEST_F(RewardServerTest, LoginAsksForTheConfigurationWhichAnswersSignedHeadersOnly) {
    const json login = Login("device-a");
    EXPECT_EQ(login.at("loginInfo").at("configDto").at("gameScenesMap").at("client_json"), 1);

    const Reply r = Post(kConfigPath, std::string(api::kConfigBody), HeaderOf(login));
    ASSERT_EQ(r.code(), 0) << r.body;
    const json& record = r.data().at(std::string(api::kConfig));
    // A desktop run shows the own banner: OKSpin's home placement is hidden.
    EXPECT_EQ(record.at("OKSpin").at("home").at("isShow"), 0);
    EXPECT_EQ(record.at("ZureveVar").at("type"), 1);
    EXPECT_FALSE(record.at("ZureveVar").at("images").empty());
    EXPECT_FALSE(record.at("ZureveVar").at("url").get<std::string>().empty());

    EXPECT_EQ(Post(kConfigPath, "{}").code(), api::kMissingHeader);
    json forged = login.at(std::string(api::kAdHeader));
    forged[std::string(api::kHeaderTimestamp)] = "1";
    EXPECT_EQ(Post(kConfigPath, "{}", forged.dump()).code(), api::kBadSignature);
}

class ClientConfigFileTest : public test_support::EngineTest {
protected:
    reward_server::RewardServerSettings WithFile(const std::string& text) const {
        reward_server::RewardServerSettings s;
        s.database = tempDir() / "reward.db";
        s.secretFile = tempDir() / "secret";
        s.configFile = tempDir() / "client-config.json";
        std::ofstream(s.configFile) << text;
        return s;
    }
};

json PostTo(const reward_server::RewardServer& server, std::string_view path, const json& body,
            const std::string& header = {}) {
    httplib::Client client("127.0.0.1", server.port());
    httplib::Headers headers;
    if (!header.empty()) headers.emplace(std::string(api::kAdHeaderName), header);
    const auto res = client.Post(std::string(path).c_str(), headers, body.dump(), "application/json");
    return res ? json::parse(res->body, nullptr, false) : json();
}

TEST_F(ClientConfigFileTest, ARecordOnFileIsServedAndABadFileStopsTheStart) {
    const json record = {{"ZureveVar", {{"url", "https://example.org"}, {"images", {"a.png"}}, {"time", 3}}}};
    reward_server::RewardServer server(WithFile(record.dump()));
    ASSERT_TRUE(server.Start());
    const json login = PostTo(server, api::kLoginPath,
                              {{api::kDeviceId, "device-a"}, {api::kDeviceKey, DeviceKey("device-a")}});
    const std::string header = login.at(std::string(api::kData)).at(std::string(api::kAdHeader)).dump();
    const json reply = PostTo(server, kConfigPath, json::object(), header);
    EXPECT_EQ(reply.at(std::string(api::kData)).at(std::string(api::kConfig)), record) << reply;
    server.Stop();

    for (const char* text : {"[1, 2]", "{\"OKSpin\": ", ""}) {
        reward_server::RewardServer bad(WithFile(text));
        EXPECT_FALSE(bad.Start()) << text;
        EXPECT_FALSE(bad.running());
    }
    EXPECT_EQ(log().Count("holds no JSON object"), 3);
}

}  // namespace
}  // namespace reward_test
