#include <httplib.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "apps/reward-server/RequestSigner.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardBoxApi.h"
#include "tests/reward/server/RewardServerFixture.h"
#include "tests/support/CaseNames.h"

namespace reward_test {
namespace {
namespace api = platform::reward_api;
using nlohmann::json;
using reward_server::RequestSigner;
using test_support::operator<<;

std::string P(std::string_view path) {
    return std::string(path);
}

json Change(const std::string& sys, double amount, const std::string& code = "level") {
    return {{"sysCode", sys}, {"coinCode", code}, {"backup", "test"}, {"amount", amount}};
}

TEST_F(RewardServerTest, FirstLoginMakesTheAccountLaterLoginsFindIt) {
    const json first = Login("device-a");
    const json& account = first.at("loginInfo").at("accountDto");
    EXPECT_TRUE(account.at("newUser").get<bool>());
    EXPECT_EQ(account.at("deviceId"), "device-a");
    EXPECT_EQ(account.at("accessToken").get<std::string>().size(), 32u);
    EXPECT_EQ(first.at("loginInfo").at("configDto").at("gameScenesMap").at("Openbox__offline"), 1);

    // The header names the account and is signed with the secret on file.
    const json& header = first.at(P(api::kAdHeader));
    EXPECT_EQ(header.at(P(api::kHeaderToken)), account.at("accessToken"));
    EXPECT_TRUE(RequestSigner::Verify(header, Secret()));
    struct stat st {};
    ASSERT_EQ(::stat(Settings().secretFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const json again = Login("device-a");
    EXPECT_FALSE(again.at("loginInfo").at("accountDto").at("newUser").get<bool>());
    EXPECT_EQ(again.at("loginInfo").at("accountDto").at("userId"), account.at("userId"));
    EXPECT_EQ(again.at("loginInfo").at("accountDto").at("accessToken").get<std::string>().size(), 32u);
    EXPECT_NE(Login("device-b").at("loginInfo").at("accountDto").at("userId"), account.at("userId"));
}

TEST_F(RewardServerTest, CoinRequestsReadAddAndTakeAndNeverGoBelowZero) {
    const std::string header = HeaderOf(Login("device-a"));
    const Reply config = Post(P(api::kCoinConfigListPath), "{}", header);
    ASSERT_EQ(config.code(), 0) << config.body;
    ASSERT_EQ(config.data().at(P(api::kCoinConfigList)).size(), 2u);
    EXPECT_EQ(config.data().at(P(api::kCoinConfigList))[1].at("sysCode"), "cash");
    const Reply generated = Post(P(api::kGenerateCoinSysCodePath), R"({"sysCode":"cash"})", header);
    EXPECT_EQ(generated.data().at(P(api::kCoinConfig)).at("withdrawAble"), 1);
    EXPECT_EQ(Coins(header), 0);

    const Reply added = Post(P(api::kAddUserScorePath), Change("coin", 50).dump(), header);
    ASSERT_EQ(added.code(), 0) << added.body;
    EXPECT_EQ(added.data().at("userCoin").at("coin"), 50.0);
    EXPECT_EQ(added.data().at("userCoinDetail").at("beforeCoin"), 0.0);
    const Reply taken = Post(P(api::kSubUserScorePath), Change("coin", 20).dump(), header);
    ASSERT_EQ(taken.code(), 0) << taken.body;
    EXPECT_EQ(taken.data().at("userCoinDetail").at("operateCoin"), -20.0);
    EXPECT_NE(taken.data().at("userCoinDetail").at("requestNo"),
              added.data().at("userCoinDetail").at("requestNo"));

    const Reply tooMuch = Post(P(api::kSubUserScorePath), Change("coin", 30.5).dump(), header);
    EXPECT_EQ(tooMuch.code(), api::kInsufficient);
    EXPECT_EQ(Coins(header), 30);
    EXPECT_EQ(Coins(header, "cash"), 0);  // systems apart

    const Reply info =
        Post(P(api::kUserCoinInfoSysCodePath), R"({"sysCode":"coin","coinCode":"level"})", header);
    EXPECT_EQ(info.data().at(P(api::kTimes)), 2);  // the refused take is not booked
    EXPECT_EQ(info.data().at("totalAdd"), 50.0);
    EXPECT_EQ(Post(P(api::kUserCoinInfoPath), R"({"sysCode":"gems"})", header).code(),
              api::kUnknownCoinSystem);
}

TEST_F(RewardServerTest, BoxClaimsRacingForOneBoxGrantItOnce) {
    const std::string header = HeaderOf(Login("device-a"));
    constexpr int kClients = 8;
    std::vector<int> codes(kClients);
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back([&, i] {
            codes[i] = Post(P(api::kBoxClaimPath), R"({"gameCode":"Openbox__popup"})", header).code();
        });
    for (auto& t : clients) t.join();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), api::kBoxTooSoon), kClients - 1);
}

struct HeaderCase {
    const char* name;
    int code;
};

class ForgedHeaderTest : public RewardServerTest, public ::testing::WithParamInterface<HeaderCase> {};

// Builds the header of each case from a real login's header.
std::optional<std::string> Forge(const std::string& name, json header, const std::string& secret) {
    const std::string stamp = header.at(P(api::kHeaderTimestamp));
    if (name == "missing") return std::nullopt;
    if (name == "empty") return std::string();
    if (name == "not JSON") return std::string("{deviceId: device-a");
    if (name == "no signature") header.erase(P(api::kHeaderSign));
    if (name == "signature of another token") header[P(api::kHeaderToken)] = std::string(32, 'f');
    if (name == "signed with another secret")
        header = RequestSigner::MakeHeader("device-a", header.at(P(api::kHeaderToken)), 1, "another secret");
    if (name == "changed time stamp") header[P(api::kHeaderTimestamp)] = "1";
    if (name == "unknown token, right secret")
        header = RequestSigner::MakeHeader("device-a", std::string(32, 'f'), std::time(nullptr), secret);
    if (name == "other device, right secret")
        header = RequestSigner::MakeHeader("device-b", header.at(P(api::kHeaderToken)), std::time(nullptr),
                                           secret);
    return header.dump();
}

TEST_P(ForgedHeaderTest, IsRefusedAndChangesNothing) {
    const json login = Login("device-a");
    const auto header = Forge(GetParam().name, login.at(P(api::kAdHeader)), Secret());
    const Reply r = Post(P(api::kAddUserScorePath), Change("coin", 10).dump(), header);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.code(), GetParam().code) << r.body;
    EXPECT_EQ(Coins(HeaderOf(login)), 0);
}

INSTANTIATE_TEST_SUITE_P(Headers, ForgedHeaderTest,
                         ::testing::Values(HeaderCase{"missing", api::kMissingHeader},
                                           HeaderCase{"empty", api::kMissingHeader},
                                           HeaderCase{"not JSON", api::kMissingHeader},
                                           HeaderCase{"no signature", api::kBadSignature},
                                           HeaderCase{"signature of another token", api::kBadSignature},
                                           HeaderCase{"signed with another secret", api::kBadSignature},
                                           HeaderCase{"changed time stamp", api::kBadSignature},
                                           HeaderCase{"unknown token, right secret", api::kUnknownAccount},
                                           HeaderCase{"other device, right secret", api::kUnknownAccount}));

struct BodyCase {
    const char* name;
    std::string_view path;
    const char* body;
    int code;
};

class MalformedBodyTest : public RewardServerTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(MalformedBodyTest, IsRefusedWithItsCodeAndChangesNothing) {
    const std::string header = HeaderOf(Login("device-a"));
    const Reply r = Post(std::string(GetParam().path), GetParam().body, header);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.code(), GetParam().code) << r.body;
    EXPECT_TRUE(r.json.contains("message"));
    EXPECT_EQ(Coins(header), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, MalformedBodyTest,
    ::testing::Values(
        BodyCase{"not JSON", api::kAddUserScorePath, "sysCode=coin&amount=5", api::kMalformedBody},
        BodyCase{"cut short", api::kAddUserScorePath, R"({"sysCode":"coin","amount":5)", api::kMalformedBody},
        BodyCase{"an array", api::kAddUserScorePath, R"([{"sysCode":"coin","amount":5}])",
                 api::kMalformedBody},
        BodyCase{"empty", api::kAddUserScorePath, "", api::kMalformedBody},
        BodyCase{"no amount", api::kAddUserScorePath, R"({"sysCode":"coin"})", api::kMalformedBody},
        BodyCase{"amount as text", api::kAddUserScorePath, R"({"sysCode":"coin","amount":"5"})",
                 api::kMalformedBody},
        BodyCase{"sysCode a number", api::kAddUserScorePath, R"({"sysCode":1,"amount":5})",
                 api::kMalformedBody},
        BodyCase{"zero amount", api::kAddUserScorePath, R"({"sysCode":"coin","amount":0})",
                 api::kInvalidAmount},
        BodyCase{"negative add", api::kAddUserScorePath, R"({"sysCode":"coin","amount":-5})",
                 api::kInvalidAmount},
        BodyCase{"negative take", api::kSubUserScorePath, R"({"sysCode":"coin","amount":-5})",
                 api::kInvalidAmount},
        BodyCase{"huge amount", api::kAddUserScorePath, R"({"sysCode":"coin","amount":1e300})",
                 api::kInvalidAmount},
        BodyCase{"unknown system", api::kAddUserScorePath, R"({"sysCode":"gems","amount":5})",
                 api::kUnknownCoinSystem},
        BodyCase{"login without device", api::kLoginPath, R"({"countryCode":"US"})", api::kMalformedBody},
        BodyCase{"login not JSON", api::kLoginPath, "device-a", api::kMalformedBody}));

TEST_F(RewardServerTest, UnknownPathsAndOtherMethodsGetAnEnvelope) {
    const std::string header = HeaderOf(Login("device-a"));
    const Reply unknown = Post("/coin/steal", "{}", header);
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.code(), api::kUnknownPath);
    httplib::Client client("127.0.0.1", server().port());
    const auto get = client.Get(std::string(api::kUserCoinInfoPath));
    ASSERT_TRUE(get);
    EXPECT_EQ(nlohmann::json::parse(get->body).at("code"), api::kUnknownPath);
}

TEST_F(RewardServerTest, ARestartOnTheSameFileKeepsAccountsBalancesAndClaims) {
    const json login = Login("device-a");
    const std::string header = HeaderOf(login);
    ASSERT_EQ(Post(P(api::kAddUserScorePath), Change("coin", 10).dump(), header).code(), 0);
    ASSERT_EQ(Post(P(api::kBoxClaimPath), R"({"gameCode":"Openbox__popup"})", header).code(), 0);
    const double coins = Coins(header);

    StartServer();
    // The header of the first run still signs in: same secret, same account.
    EXPECT_EQ(Coins(header), coins);
    EXPECT_EQ(Post(P(api::kBoxClaimPath), R"({"gameCode":"Openbox__popup"})", header).code(),
              api::kBoxTooSoon);
    // A new login hands out a new token; the old one stops signing in.
    const json again = Login("device-a");
    EXPECT_FALSE(again.at("loginInfo").at("accountDto").at("newUser").get<bool>());
    EXPECT_NE(again.at("loginInfo").at("accountDto").at("accessToken"),
              login.at("loginInfo").at("accountDto").at("accessToken"));
    EXPECT_EQ(Post(P(api::kUserCoinInfoPath), R"({"sysCode":"coin"})", header).code(), api::kUnknownAccount);
    EXPECT_EQ(Coins(HeaderOf(again)), coins);
}

TEST_F(RewardServerTest, TokensAndTheSecretNeverReachTheLog) {
    const json login = Login("device-a");
    const std::string header = HeaderOf(login);
    Post(P(api::kAddUserScorePath), Change("coin", 1).dump(), header);
    Post(P(api::kSubUserScorePath), Change("coin", 5).dump(), header);
    Post("/" + login.at("loginInfo").at("accountDto").at("accessToken").get<std::string>(), "{}", header);
    engine::Log::FlushPending();
    ASSERT_TRUE(log().Contains("route=/coin/add amount=1 result=granted"));
    EXPECT_TRUE(log().Contains("route=/coin/sub amount=5 result=refused 1005"));
    EXPECT_FALSE(log().Contains(login.at("loginInfo").at("accountDto").at("accessToken").get<std::string>()));
    EXPECT_FALSE(log().Contains(Secret()));
}

}  // namespace
}  // namespace reward_test
