/*
 * Checks the signed campaign request from its parts up to the whole round trip. The first tests
 * need no server: they cover the signature, the parameter list, the URL and the reading of an
 * answer. LazadaServerTest then runs a reward server on this machine and sends real requests,
 * comparing the code in the answer. LazadaKeysTest covers the case where no usable keys are found
 * and the routine has to fail before a request goes out. Client and server share the partner keys
 * through the user data folder, so the server tests start the server on that folder and then read
 * the keys from it.
 */
#include "platform/web/LazadaAdClient.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "platform/web/PartnerApi.h"
#include "platform/web/PartnerSignature.h"
#include "platform/web/RewardServerAddress.h"

namespace Torvik::Bramble::Platform::test {
namespace {

namespace partner = platform::partner_api;
using Parameters = partner::Parameters;

std::vector<std::string> Names(const Parameters& parameters) {
    std::vector<std::string> names;
    for (const auto& p : parameters) names.push_back(p.first);
    return names;
}

// Milliseconds since the epoch as text, the form the `timestamp` parameter takes. The server
// refuses a request whose time is too old, so requests meant to pass need the present time.
std::string Now() {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count());
}

TEST(PartnerSignatureTest, HmacSha256MatchesIndependentVectors) {
    // RFC 4231, test case 2.
    EXPECT_EQ(partner::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843");
    // Computed with Python's hmac module over the signed text of these
    // parameters, with a secret that is not ASCII.
    const Parameters p{
        {"timestamp", "1767139200000"}, {"app_key", "k-123"}, {"sign_method", "sha256"},    {"country", "TH"},
        {"account", "slicegame"},       {"gaid", "g-1"},      {"campaigns", R"(["A","B"])"}};
    // The signed text is the path followed by names and values sorted by name, with no separator
    // between them. The parameters above are given out of order on purpose.
    EXPECT_EQ(partner::SignedText(p),
              R"(/partner/rta/queryaccountslicegameapp_keyk-123campaigns["A","B"]countryTHgaidg-1)"
              "sign_methodsha256timestamp1767139200000");
    // The secret holds the two UTF-8 bytes of one accented letter, so it must enter the HMAC as
    // raw bytes.
    EXPECT_EQ(partner::Sign(p, "s3cr\xC3\xA9t"),
              "68E329F4157A9BE00C21DCD4765F8CB95520974EC2902B91A384FF1FEAFB807C");
}

TEST(PartnerSignatureTest, SignedTextSortsByCharacterCodeAndSkipsEmptyPairs) {
    struct Case {
        const char* name;
        Parameters parameters;
        std::string expected;
    };
    const std::string prefix(partner::kSignPrefix);
    // The order is that of the byte values: Z is 90, the underscore 95 and a is 97. The bytes of
    // the accented letter have to compare as unsigned, or they would sort before z. A pair with an
    // empty name or an empty value adds nothing, not even the part that is present.
    const Case cases[] = {
        {"sorted by name", {{"b", "2"}, {"c", "3"}, {"a", "1"}}, prefix + "a1b2c3"},
        {"upper case before underscore before lower case",
         {{"a", "3"}, {"_", "2"}, {"Z", "1"}},
         prefix + "Z1_2a3"},
        {"a shorter name first", {{"ab", "2"}, {"a", "1"}}, prefix + "a1ab2"},
        {"a byte above 127 after ASCII",
         {{"\xC3\xA9", "2"}, {"z", "1"}},
         prefix + "z1\xC3\xA9"
                  "2"},
        {"empty value left out", {{"country", ""}, {"account", "x"}}, prefix + "accountx"},
        {"empty name left out", {{"", "v"}, {"a", "1"}}, prefix + "a1"},
        {"nothing signed", {}, prefix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(partner::SignedText(c.parameters), c.expected);
    }
}

TEST(PartnerSignatureTest, RandomUuidIsVersionFourLowerCase) {
    const auto a = partner::RandomUuid(), b = partner::RandomUuid();
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    // 32 hexadecimal digits and 4 hyphens make 36 characters. The digit at index 14, right after
    // the second hyphen, holds the version.
    ASSERT_EQ(a->size(), 36u);
    for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ((*a)[i], '-');
    EXPECT_EQ((*a)[14], '4');
    EXPECT_EQ(a->find_first_not_of("0123456789abcdef-"), std::string::npos);
}

TEST(LazadaAdClientTest, ParametersKeepTheirOrderAndTheDeviceOneIsChosen) {
    const PartnerKeys keys{"the-key", "the-secret"};
    struct Case {
        const char* name;
        std::string gaid, alternativeId;
        std::vector<std::string> names;
    };
    // At most one device parameter is sent. The advertising id wins even when an alternative id is
    // given too, and with neither the list is one entry shorter, which moves `campaigns` up by
    // one.
    const Case cases[] = {
        {"advertising id",
         "g-1",
         "alt",
         {"app_key", "timestamp", "sign_method", "country", "account", "gaid", "campaigns"}},
        {"alternative id",
         "",
         "alt",
         {"app_key", "timestamp", "sign_method", "country", "account", "alt_id", "campaigns"}},
        {"neither", "", "", {"app_key", "timestamp", "sign_method", "country", "account", "campaigns"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Parameters p = LazadaAdClient::RequestParameters(keys, "17", "TH", c.gaid, c.alternativeId);
        EXPECT_EQ(Names(p), c.names);
        EXPECT_EQ(p[0].second, "the-key");
        EXPECT_EQ(p[1].second, "17");
        EXPECT_EQ(p[2].second, "sha256");
        EXPECT_EQ(p[3].second, "TH");
        EXPECT_EQ(p[4].second, LazadaAdClient::kAccount);
        // Read from the back because its index depends on whether there is a device parameter.
        EXPECT_EQ(p.back().second, LazadaAdClient::CampaignIds());
    }
}

TEST(LazadaAdClientTest, CampaignsParameterListsTheTwelveIdsInTableOrder) {
    const auto& table = LazadaAdClient::Campaigns();
    ASSERT_EQ(table.size(), 12u);
    const nlohmann::json ids = nlohmann::json::parse(LazadaAdClient::CampaignIds());
    ASSERT_EQ(ids.size(), 12u);
    // ReadAnswer goes by the order of the table, and here the ids sent are held to that same
    // order.
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(ids[i], table[i].campaignId);
    // The first row has a type of its own; the others share one.
    for (std::size_t i = 2; i < table.size(); ++i) EXPECT_EQ(table[i].campaignType, table[1].campaignType);
    EXPECT_NE(table[0].campaignType, table[1].campaignType);
}

TEST(LazadaAdClientTest, SignedUrlAppendsTheSignatureAndEscapesNothing) {
    // The country is left empty to show that the URL and the signed text treat an empty value
    // differently.
    const Parameters p = LazadaAdClient::RequestParameters({"k", "s"}, "17", "", "g-1", "");
    const auto url = LazadaAdClient::SignedUrl("http://h/p", p, "s");
    ASSERT_TRUE(url);
    const std::string sign = *partner::Sign(p, "s");
    EXPECT_EQ(sign.size(), 64u);
    // The campaign list goes in with its brackets and quotes as they are, and `sign` comes last,
    // so the text before it is what the signature was computed from, apart from order and empty
    // values.
    EXPECT_EQ(*url,
              "http://h/p?app_key=k&timestamp=17&sign_method=sha256&country=&account=slicegame&gaid=g-1"
              "&campaigns=" +
                  LazadaAdClient::CampaignIds() + "&sign=" + sign);
    // The empty country is sent but not signed.
    EXPECT_EQ(partner::SignedText(p).find("country"), std::string::npos);
    // The URL written to the log must give away neither the app key nor the signature.
    EXPECT_EQ(LazadaAdClient::UrlForLog(*url).find("app_key=k&"), std::string::npos);
    EXPECT_EQ(LazadaAdClient::UrlForLog(*url).find(sign), std::string::npos);
}

TEST(LazadaAdClientTest, ReadAnswerTakesTheFirstEligibleCampaignOfTheTable) {
    const auto& table = LazadaAdClient::Campaigns();
    // The first row of the table is left out of these answers, so a reader that just returned the
    // first row would fail.
    const std::string second = table[1].campaignId, third = table[2].campaignId;
    auto item = [](const std::string& id, bool eligible) {
        return nlohmann::json{{"campaignId", id}, {"adgroupId", "x"}, {"eligible", eligible}};
    };
    auto answer = [](const nlohmann::json& code, const nlohmann::json& items) {
        nlohmann::json a{{"code", code}, {"data", {{"token", "tok"}}}};
        // With null for `items` the key is left out altogether, which differs from an empty list.
        if (!items.is_null()) a["data"]["items"] = items;
        return a.dump();
    };
    struct Case {
        const char* name;
        std::string text;
        std::string campaignId;  // empty: not shown
    };
    // In the first case the answer lists `second` as not eligible, then `third`, then `second`
    // again as eligible. The result is `third`, so the choice follows the order of the answer's
    // items and not that of the table. The code has to be the text "0": a number 0 counts as a
    // refusal, even with an eligible item beside it.
    const Case cases[] = {
        {"two eligible: the first wins",
         answer("0", {item(second, false), item(third, true), item(second, true)}), third},
        {"an unknown id is skipped", answer("0", {item("nope", true), item(second, true)}), second},
        {"none eligible", answer("0", {item(second, false)}), ""},
        {"no item list", answer("0", nullptr), ""},
        {"refusal code", answer("InvalidSignature", {item(second, true)}), ""},
        {"code not a text", answer(0, {item(second, true)}), ""},
        {"not JSON", "<html>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LazadaBean bean = LazadaAdClient::ReadAnswer(c.text);
        EXPECT_EQ(bean.show, !c.campaignId.empty());
        EXPECT_EQ(bean.campaignId, c.campaignId);
        if (!bean.show) {
            // A bean that is not shown carries no leftovers, not even the token, though the
            // answers for "none eligible" and the refusals do contain one.
            EXPECT_TRUE(bean.token.empty() && bean.eventId.empty() && bean.deeplink.empty() &&
                        bean.clickUrl.empty() && bean.campaignType.empty());
            continue;
        }
        const auto row = c.campaignId == second ? table[1] : table[2];
        EXPECT_EQ(bean.token, "tok");
        // The answer supplies the id and the token; the type, the link and the tracking addresses
        // come from the client's own table row.
        EXPECT_EQ(bean.campaignType, row.campaignType);
        EXPECT_EQ(bean.deeplink, row.deeplink);
        EXPECT_EQ(bean.clickUrl, row.clickUrl);
        EXPECT_EQ(bean.impressionTrackingUrl, row.impressionTrackingUrl);
        EXPECT_EQ(bean.clickTrackingUrl, row.clickTrackingUrl);
        // The event id is made of 32 lower case hexadecimal digits, so it is a UUID's length
        // without the hyphens.
        EXPECT_EQ(bean.eventId.size(), 32u);
        EXPECT_EQ(bean.eventId.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

// The real reward server on 127.0.0.1 with its partner keys in the user
// data folder, where the client reads them.
class LazadaServerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The server comes first: its address is known only once it runs, and the keys are then
        // read from the folder it was started on.
        server_ =
            test_support::StartTestServer(test_support::TestServerSettings(engine::Paths::UserDataDir()));
        ASSERT_TRUE(server_);
        RewardServerAddress::Set(server_->url());
        keys_ = PartnerKeys::Read(engine::Paths::UserDataDir());
        ASSERT_TRUE(keys_);
    }
    std::string Base() const { return server_->url() + std::string(partner::kTargetingPath); }
    // The answer's code of a GET of `url`.
    std::string CodeOf(const std::string& url) {
        const auto request = LazadaAdClient::Send(url);
        // The request moves on as frames run, so the test has to pump frames until it is done. The
        // lambda returns before `request` goes out of scope.
        EXPECT_TRUE(FramesUntil([&] { return request->isDone(); }));
        // A refusal also arrives with status 200; the reason is in the body's `code`.
        EXPECT_EQ(request->responseCode(), 200) << request->error();
        const auto answer = nlohmann::json::parse(request->text(), nullptr, false);
        // Parsing without exceptions turns bad JSON into a value that is not an object, which
        // shows up as a readable mismatch instead of ending the test.
        return answer.is_object() ? answer.value("code", std::string("(none)")) : "(not JSON)";
    }

    std::unique_ptr<reward_server::RewardServer> server_;
    std::optional<PartnerKeys> keys_;
};

TEST_F(LazadaServerTest, ServerAcceptsOnlyTheRightSignature) {
    const Parameters p = LazadaAdClient::RequestParameters(*keys_, Now(), "TH", "g-1", "");
    auto with = [&](Parameters q, const std::string& secret) {
        return *LazadaAdClient::SignedUrl(Base(), q, secret);
    };
    // Entries 0 and 1 are the app key and the time stamp, as RequestParameters orders them.
    Parameters otherKey = p;
    otherKey[0].second = "someone-else";
    Parameters stale = p;
    // One second after the epoch, so far too old.
    stale[1].second = "1000";
    const std::string right = with(p, keys_->secret);
    struct Case {
        const char* name;
        std::string url;
        std::string_view code;
    };
    const Case cases[] = {
        {"right signature", right, partner::kSuccess},
        {"wrong secret", with(p, "not-the-secret"), partner::kInvalidSignature},
        {"value changed after signing",
         [&] {
             // Replaces exactly the ten characters of `country=TH` and leaves the signature alone,
             // so the signed text and the sent value no longer agree.
             std::string u = right;
             return u.replace(u.find("country=TH"), 10, "country=VN");
         }(),
         partner::kInvalidSignature},
        {"no signature", right.substr(0, right.find("&sign=")), partner::kMissingParameter},
        {"other app key", with(otherKey, keys_->secret), partner::kInvalidAppKey},
        {"stale time stamp", with(stale, keys_->secret), partner::kExpiredRequest},
    };
    // The cases with another key or an old time are signed afresh over their changed values with
    // the right secret, so the signature is not what gets them refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodeOf(c.url), c.code);
    }
}

TEST_F(LazadaServerTest, RequestTimesOutAfterThirtySeconds) {
    // The bare path without parameters is enough here, since the timeout belongs to the request
    // and not to the answer. The wait lets the request finish before the server goes away.
    const auto request = LazadaAdClient::Send(Base());
    EXPECT_EQ(request->timeoutSeconds(), 30);
    EXPECT_TRUE(FramesUntil([&] { return request->isDone(); }));
}

TEST_F(LazadaServerTest, FullRequestShowsACampaignAndLogsNoKey) {
    CreateHost();
    std::optional<LazadaBean> bean;
    int calls = 0;
    LazadaAdClient::RatRequest("gaid-1234", "TH", [&](const LazadaBean& b) {
        bean = b;
        ++calls;
    });
    ASSERT_TRUE(FramesUntil([&] { return bean.has_value(); }));
    // Two further frames give a second callback the chance to arrive, so the count of 1 means
    // something.
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(bean->show);
    EXPECT_FALSE(bean->token.empty());
    EXPECT_FALSE(bean->deeplink.empty());
    EXPECT_TRUE(Logged("LazadaAdClient GET"));
    // Goes through the whole log, since the key or the secret could leak through a line other than
    // the GET one.
    for (const auto& line : log().lines()) {
        EXPECT_EQ(line.text.find(keys_->appKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(keys_->secret), std::string::npos) << line.text;
    }
}

TEST_F(LazadaServerTest, NoDeviceIdIsShownNothing) {
    CreateHost();
    std::optional<LazadaBean> bean;
    // An empty id still has to lead to a callback: a caller waiting for the answer gets a bean
    // with `show` false and is not left hanging.
    LazadaAdClient::RatRequest("", "TH", [&](const LazadaBean& b) { bean = b; });
    ASSERT_TRUE(FramesUntil([&] { return bean.has_value(); }));
    EXPECT_FALSE(bean->show);
}

class LazadaKeysTest : public PlatformTest {};

TEST_F(LazadaKeysTest, WithoutKeysNothingIsSent) {
    // A server address nobody listens on: a request would fail differently.
    RewardServerAddress::Set("http://127.0.0.1:9");
    const auto dir = engine::Paths::UserDataDir();
    struct Case {
        const char* name;
        bool write;
        mode_t mode;
        engine::LogType logged;
    };
    // Files that are missing give a warning, files that other users may read give an error. The
    // order matters, because the second case writes files that would spoil the first.
    const Case cases[] = {
        {"missing files", false, 0600, engine::LogType::Warning},
        {"open to others", true, 0644, engine::LogType::Error},
    };
    CreateHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so a message from the first case cannot satisfy the check in the
        // second.
        log().Clear();
        if (c.write) {
            for (auto name : {partner::kAppKeyFileName, partner::kSecretFileName}) {
                std::ofstream(dir / name) << "a-key-of-sixteen-chars\n";
                ::chmod((dir / std::string(name)).c_str(), c.mode);
            }
        }
        std::optional<std::string> failed;
        SDKGaming::instance()->StartCoroutine(LazadaAdClient::SignedRequestRoutine(
            "TH", "g", "", [](const std::string&) { ADD_FAILURE() << "answered"; },
            [&](const std::string& text) { failed = text; }));
        // The locals captured by reference are used by the coroutine, so the loop goes on only
        // once it has reported its failure.
        ASSERT_TRUE(FramesUntil([&] { return failed.has_value(); }));
        // Both cases give the caller the same text; the log level is what tells them apart.
        EXPECT_EQ(*failed, LazadaAdClient::kNoKeys);
        EXPECT_GE(log().Count(c.logged), 1);
        EXPECT_FALSE(Logged("LazadaAdClient GET"));
    }
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
