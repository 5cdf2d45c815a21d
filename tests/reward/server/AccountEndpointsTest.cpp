// The account's country and the SDK test panel's checks against a real
// server: a player moves only their own account, the next login answers
// the new country, and the checks answer without moving money.

#include <httplib.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/web/RewardAccountApi.h"
#include "platform/web/RewardApi.h"
#include "tests/reward/server/RewardServerFixture.h"

namespace reward_test {
namespace {

namespace api = platform::reward_api;
using nlohmann::json;

// Adds to the server fixture a GET with a query string, and two readers that pull the account's id
// and country out of a login answer. The tests compare countries through a fresh login, so they
// see what the server kept and not just what the change call replied.
class AccountEndpointsTest : public RewardServerTest {
protected:
    // The country change as the client sends it: a GET with its query.
    Reply ChangeCountry(const std::string& query, const std::optional<std::string>& header) {
        // The port is read at each call, so a call made after a restart goes to the server that
        // runs then.
        httplib::Client client("127.0.0.1", server().port());
        httplib::Headers headers;
        // Without a value no header is sent at all, which is how the "no header" case differs from
        // one with an empty header.
        if (header) headers.emplace(std::string(api::kAdHeaderName), *header);
        Reply reply;
        const std::string target = std::string(api::kChangeCountryPath) + "?" + query;
        // The result is false when no answer came; the reply then keeps its defaults.
        if (auto res = client.Get(target.c_str(), headers)) {
            reply.status = res->status;
            reply.body = res->body;
            // With exceptions turned off, a body that is not JSON becomes a discarded value and
            // does not throw out of the test.
            reply.json = json::parse(res->body, nullptr, false);
        }
        return reply;
    }
    // The id is a 64-bit number in the login answer and becomes text for the query. A missing
    // field throws, which fails the test.
    static std::string UserId(const json& login) {
        return std::to_string(login.at("loginInfo").at("accountDto").at("userId").get<std::int64_t>());
    }
    static std::string Country(const json& login) {
        return login.at("loginInfo").at("accountDto").at("countryCode").get<std::string>();
    }
};

TEST_F(AccountEndpointsTest, APlayerMovesTheirAccountAndTheNextLoginAnswersTheCountry) {
    const json login = Login("device-a");
    // If new accounts already started in TH, the last check would pass without any change having
    // been made.
    ASSERT_NE(Country(login), "TH");
    const Reply r = ChangeCountry("from=game&userId=" + UserId(login) + "&countryCode=TH", HeaderOf(login));
    ASSERT_EQ(r.code(), 0) << r.body;
    EXPECT_EQ(r.data().at("countryCode"), "TH");
    StartServer();  // kept in the store
    EXPECT_EQ(Country(Login("device-a")), "TH");
}

TEST_F(AccountEndpointsTest, ARefusedChangeLeavesTheCountry) {
    const json a = Login("device-a");
    const json b = Login("device-b");
    const std::string header = HeaderOf(a);
    const std::string user = "userId=" + UserId(a);
    // Each query or header departs in one respect from a change that would pass. The quoted
    // country is percent-encoded and reaches the server as 'T' with its quotes.
    const struct {
        const char* name;
        std::string query;
        std::optional<std::string> header;
        int code;
    } cases[] = {
        {"no header", user + "&countryCode=TH", std::nullopt, api::kMissingHeader},
        {"another account", "userId=" + UserId(b) + "&countryCode=TH", header, api::kUnknownAccount},
        {"no account named", "countryCode=TH", header, api::kMalformedBody},
        {"no country", user, header, api::kMalformedBody},
        {"lower case", user + "&countryCode=th", header, api::kMalformedBody},
        {"too long", user + "&countryCode=THAI", header, api::kMalformedBody},
        {"quoted", user + "&countryCode=%27T%27", header, api::kMalformedBody},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangeCountry(c.query, c.header).code(), c.code) << c.name;
    // A new login for each device is compared with the login made before the refusals, so a change
    // booked on either account shows up.
    EXPECT_EQ(Country(Login("device-a")), Country(a));
    EXPECT_EQ(Country(Login("device-b")), Country(b));
}

TEST_F(AccountEndpointsTest, ThePanelChecksAnswerAndMoveNoMoney) {
    const std::string header = HeaderOf(Login("device-a"));
    // The info field carries JSON as text inside the JSON body, hence the dump. Its values must be
    // strings: "0" passes below, while the number 1 is refused.
    const std::string info = json{{"source", "panel"}, {"x", "0"}}.dump();
    const struct {
        const char* name;
        std::string_view path;
        json body;
        int code;
    } cases[] = {
        {"withdraw", api::kWithdrawTestPath, {{"withdraw", {{"sysCode", "cash"}}}}, api::kOk},
        {"withdraw of no system",
         api::kWithdrawTestPath,
         {{"withdraw", {{"sysCode", "gems"}}}},
         api::kUnknownCoinSystem},
        {"withdraw without a system", api::kWithdrawTestPath, {{"withdraw", "cash"}}, api::kMalformedBody},
        {"account", api::kWithdrawAccountTestPath, {{"account", "test"}}, api::kOk},
        {"account of a number", api::kWithdrawAccountTestPath, {{"account", 3}}, api::kMalformedBody},
        {"transform", api::kUploadTransformPath, {{"data", {{"info", info}}}}, api::kOk},
        {"transform of no JSON",
         api::kUploadTransformPath,
         {{"data", {{"info", "{x"}}}},
         api::kMalformedBody},
        {"transform of a number",
         api::kUploadTransformPath,
         {{"data", {{"info", R"({"x":1})"}}}},
         api::kMalformedBody},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Post(std::string(c.path), c.body.dump(), header).code(), c.code) << c.name;
        // The same bodies without a header get the missing-header code, even the malformed ones,
        // so the header has to be checked before the body.
        EXPECT_EQ(Post(std::string(c.path), c.body.dump()).code(), api::kMissingHeader) << c.name;
    }
    EXPECT_EQ(Coins(header, "coin"), 0);
    EXPECT_EQ(Coins(header, "cash"), 0);
}

}  // namespace
}  // namespace reward_test
