#include "platform/web/RequestSignature.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CaseNames.h"

namespace {
namespace api = platform::reward_api;
using test_support::operator<<;

struct EscapeCase {
    const char* name;
    std::string text;
    std::string escaped;
};

const EscapeCase kEscapeCases[] = {
    {"space stays", "a b", "a b"},
    {"slash", "a/b", "a%2Fb"},
    {"brace", "{", "%7B"},
    {"e acute", "\xC3\xA9", "%C3%A9"},
    {"three-byte letter", "\xE4\xB8\xAD", "%E4%B8%AD"},
    {"reserved", "@&;:<>=?'/!#%+$,{}|^[]\"\\`",
     "%40%26%3B%3A%3C%3E%3D%3F%27%2F%21%23%25%2B%24%2C%7B%7D%7C%5E%5B%5D%22%5C%60"},
    {"kept", "AZaz09-_.~()*", "AZaz09-_.~()*"},
    {"control and delete", std::string("\t\x7f\0", 3), "%09%7F%00"},
    {"emoji: two surrogate units", "\xF0\x9F\x98\x80", "%EF%BF%BD%EF%BF%BD"},
    {"replacement character itself", "\xEF\xBF\xBD", "%EF%BF%BD"},
    {"empty", "", ""},
    // Broken UTF-8: one U+FFFD per maximal subpart.
    {"stray byte", "x\xFFy", "x%EF%BF%BDy"},
    {"cut-short sequence", "\xE4\xB8z", "%EF%BF%BDz"},
    {"cut short at the end", "a\xF0\x9F\x98", "a%EF%BF%BD"},
    {"two stray continuations", "\x80\x80", "%EF%BF%BD%EF%BF%BD"},
    {"overlong slash", "\xC0\xAF", "%EF%BF%BD%EF%BF%BD"},
    {"overlong three bytes", "\xE0\x80\xAF", "%EF%BF%BD%EF%BF%BD%EF%BF%BD"},
    {"encoded surrogate", "\xED\xA0\x80", "%EF%BF%BD%EF%BF%BD%EF%BF%BD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", "%EF%BF%BD%EF%BF%BD%EF%BF%BD%EF%BF%BD"},
    {"lead then ASCII", "\xC3/", "%EF%BF%BD%2F"},
};

class UrlEncodeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(UrlEncodeTest, EscapesOneUtf16UnitAtATime) {
    EXPECT_EQ(api::UrlEncode(GetParam().text), GetParam().escaped);
}

// A text signs the same before and after a JSON writer has replaced its
// broken bytes, so a header keeps its signature when written out.
TEST_P(UrlEncodeTest, EscapesAsTheTextReadsOnceWrittenAsJson) {
    const std::string written =
        nlohmann::json(GetParam().text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string read = nlohmann::json::parse(written).get<std::string>();
    EXPECT_EQ(api::UrlEncode(read), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(Texts, UrlEncodeTest, ::testing::ValuesIn(kEscapeCases));

TEST(RequestSignatureTest, DigestIsTheMd5OfTheEscapedText) {
    // MD5("") and MD5("a%2Fb").
    EXPECT_EQ(api::ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(api::ToMD5("a/b"), "7fa4f7bf831b385ac778e1e265d8f500");
    EXPECT_NE(api::ToMD5("a/b"), api::ToMD5("a/c"));
    // The signed text joins the fixed texts and the values in order.
    EXPECT_EQ(api::Signature("d", "t", "1", "s"), api::ToMD5("deviceId=d&token=t&timestamp=1&key=s"));
}

}  // namespace
