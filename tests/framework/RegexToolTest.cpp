/*
 * Checks the ready-made text patterns, the small number and character helpers, and the size limit
 * of the pattern cache. The verify kinds run from a table of texts with the expected answer; the
 * cache test feeds in many distinct patterns and watches the size.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include "framework/core/text/RegexTool.h"

#include <string>

namespace Corvane {
namespace {

class RegexToolTest : public test::FrameworkTest {};

using K = RegexTool::ERegexVerify;

TEST_F(RegexToolTest, KindsMatchAnywhereInTheText) {
    struct Case {
        K kind;
        const char* text;
        bool want;
    };
    // IsVerify searches rather than matching the full text, so strictness depends on the pattern:
    // an address inside a sentence passes as IP, while one stray letter fails Number.
    const Case cases[] = {
        {K::IP, "1.2.3.4", true},
        {K::IP, "host at 1.2.3.4, port x", true},
        {K::IP, "1.2.3", false},
        {K::QQ, "qq 12345", true},
        {K::QQ, "0123", false},
        {K::ChinaPostalCode, "100080", true},
        {K::ChinaPostalCode, "a100080b", true},
        {K::ChinaPostalCode, "1000801", false},  // six digits followed by a digit
        {K::ChinaPostalCode, "01234", false},
        {K::InternetURL, "see ftp://x", true},  // first pattern
        {K::InternetURL, "http://a-b.c/d.e?f=1", true},
        {K::InternetURL, "no url", false},
        {K::Iphone, "13912345678", true},
        {K::Iphone, "14612345678", false},
        {K::Iphone, "14|12345678", true},  // '|' inside a class is a member
        {K::Email, "a.b@c.com", true},
        {K::Email, "a@b", false},
        {K::ChinaIdentity, "123456789012345xyz", true},     // begins with 15 digits
        {K::ChinaIdentity, "id 123456789012345678", true},  // ends with 18 digits
        {K::ChinaIdentity, "x12345678901234", false},
        {K::Number, "", true},
        {K::Number, "12a", false},
        {K::Letter24, "abcXYZ", true},
        {K::Letter24, "ab1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegexTool::IsVerify(c.kind, c.text), c.want) << static_cast<int>(c.kind) << " " << c.text;
    // A value outside the enumeration throws instead of answering false.
    EXPECT_THROW(RegexTool::IsVerify(static_cast<K>(99), "x"), std::out_of_range);
}

TEST_F(RegexToolTest, NumberAndCharacterChecks) {
    EXPECT_TRUE(RegexTool::IsNumericInteger("123"));
    EXPECT_FALSE(RegexTool::IsNumericInteger("12.3"));
    EXPECT_TRUE(RegexTool::IsNumericDecimal("12.3"));
    // A type suffix after the digits is accepted, f here and D for the double check.
    EXPECT_TRUE(RegexTool::IsNumericFloat("1.5f"));
    EXPECT_TRUE(RegexTool::IsNumericDouble("2D"));
    EXPECT_TRUE(RegexTool::IsNumberCount("1234", 4));
    EXPECT_FALSE(RegexTool::IsNumberCount("123", 4));
    EXPECT_TRUE(RegexTool::IsChineseChar("你好"));
    // No characters at all also passes, so callers who need content must test for empty text
    // themselves.
    EXPECT_TRUE(RegexTool::IsChineseChar(""));
    EXPECT_FALSE(RegexTool::IsChineseChar("你a"));
    EXPECT_TRUE(RegexTool::IsEnglishNumber("ab12"));
    // Looks for a quoted character at the start and ignores what follows; without the quotes it
    // fails.
    EXPECT_TRUE(RegexTool::IsChar("'s' and more"));
    EXPECT_FALSE(RegexTool::IsChar("s"));
}

// Every count makes a pattern of its own: the cache keeps the most recent
// ones only, and an evicted pattern is compiled again when asked for.
TEST_F(RegexToolTest, ThePatternCacheIsBounded) {
    // Three times the capacity forces evictions even if the cache starts out empty.
    const int patterns = static_cast<int>(RegexTool::kPatternCacheCapacity) * 3;
    for (int count = 1; count <= patterns; ++count) {
        // The text has exactly count digits, so each pattern also has to give the right answer
        // while older ones are dropped.
        EXPECT_TRUE(RegexTool::IsNumberCount(std::string(static_cast<std::size_t>(count), '7'), count));
        EXPECT_LE(RegexTool::PatternCacheSize(), RegexTool::kPatternCacheCapacity);
    }
    // More patterns were requested than fit, so the cache must now be full and not merely within
    // its limit.
    EXPECT_EQ(RegexTool::PatternCacheSize(), RegexTool::kPatternCacheCapacity);
    EXPECT_TRUE(RegexTool::IsNumberCount("7", 1)) << "evicted, then compiled again";
    // Shows that the recompiled pattern still means exactly one digit.
    EXPECT_FALSE(RegexTool::IsNumberCount("77", 1));
}

}  // namespace
}  // namespace Corvane
