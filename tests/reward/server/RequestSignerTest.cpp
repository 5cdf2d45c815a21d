#include "apps/reward-server/RequestSigner.h"

#include <gtest/gtest.h>

#include "platform/web/RewardApi.h"
#include "tests/support/CaseNames.h"

namespace reward_test {
namespace {
using reward_server::RequestSigner;
using test_support::operator<<;

struct EscapeCase {
    const char* name;
    std::string text;
    std::string escaped;
};

class UrlEncodeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(UrlEncodeTest, EscapesAsTheClientDoes) {
    EXPECT_EQ(RequestSigner::UrlEncode(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UrlEncodeTest,
    ::testing::Values(EscapeCase{"space stays", "a b", "a b"}, EscapeCase{"slash", "a/b", "a%2Fb"},
                      EscapeCase{"e acute", "\xC3\xA9", "%C3%A9"},
                      EscapeCase{
                          "reserved", "@&;:<>=?'/!#%+$,{}|^[]\"\\`",
                          "%40%26%3B%3A%3C%3E%3D%3F%27%2F%21%23%25%2B%24%2C%7B%7D%7C%5E%5B%5D%22%5C%60"},
                      EscapeCase{"kept", "az09-_.~()*", "az09-_.~()*"},
                      EscapeCase{"control and delete", std::string("\t\x7f", 2), "%09%7F"},
                      EscapeCase{"outside the basic plane", "\xF0\x9F\x98\x80", "%EF%BF%BD%EF%BF%BD"},
                      EscapeCase{"broken byte", "a\xFF", "a%EF%BF%BD"}));

TEST(RequestSignerTest, DigestIsTheMd5OfTheEscapedText) {
    // MD5("") and MD5("a%2Fb").
    EXPECT_EQ(RequestSigner::ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(RequestSigner::ToMD5("a/b"), "7fa4f7bf831b385ac778e1e265d8f500");
    EXPECT_NE(RequestSigner::ToMD5("a/b"), RequestSigner::ToMD5("a/c"));
}

TEST(RequestSignerTest, AHeaderVerifiesOnlyWithItsSecretAndFields) {
    const auto header = RequestSigner::MakeHeader("dev", "tok", 1700000000, "secret-1");
    EXPECT_EQ(header.at(std::string(platform::reward_api::kHeaderTimestamp)), "1700000000");
    EXPECT_TRUE(RequestSigner::Verify(header, "secret-1"));
    EXPECT_FALSE(RequestSigner::Verify(header, "secret-2"));
    auto changed = header;
    changed["deviceId"] = 5;  // not a text: signs as empty
    EXPECT_FALSE(RequestSigner::Verify(changed, "secret-1"));
    EXPECT_TRUE(RequestSigner::Verify(RequestSigner::MakeHeader("", "tok", 1700000000, "s"), "s"));
    changed = RequestSigner::MakeHeader("", "tok", 1700000000, "s");
    changed["deviceId"] = 5;
    EXPECT_TRUE(RequestSigner::Verify(changed, "s"));
    EXPECT_FALSE(RequestSigner::Verify(nlohmann::json::array(), "s"));
}

}  // namespace
}  // namespace reward_test
