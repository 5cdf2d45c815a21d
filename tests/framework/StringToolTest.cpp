/*
 * Compares StringTool's number texts, text checks and key lookups with literal results. The number
 * test runs over a table whose texts are worked out while the table is built, and the second test
 * calls each check directly; no state passes between them.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include "framework/core/text/FormatError.h"
#include "framework/core/text/StringTool.h"

namespace Corvane {
namespace {

class StringToolTest : public test::FrameworkTest {};

TEST_F(StringToolTest, NumberTexts) {
    struct Case {
        std::string got, want;
    };
    // FormatCopper switches to 万 from ten thousand on and drops the rest, so 12345 gives 1万 while
    // 9999 stays in digits. ConvertBytes divides by 1024 per unit: 1536 / 1024 = 1.50 KB. The LL
    // suffix matters, since three times 1073741824 does not fit a 32-bit int.
    const Case cases[] = {
        {StringTool::NumberToChinese(123456), "一十二万三千四百五十六"},
        {StringTool::NumberToChinese(100), "一百零"},
        {StringTool::NumberToChinese(105), "一百五"},
        {StringTool::NumberToChinese(0), "零"},
        {StringTool::NumberToChinese(-5), "零十五"},
        {StringTool::NumberToChinese(1000000000), "一零"},
        {StringTool::FormatCopper(12345.0), "1万"},
        {StringTool::FormatCopper(9999.0), "9999"},
        {StringTool::FormatCopper(12.5), "12.5"},
        {StringTool::FormatCopper("250000"), "25万"},
        {StringTool::ConvertBytes(512), "512.00 B"},
        {StringTool::ConvertBytes(1536), "1.50 KB"},
        {StringTool::ConvertBytes(1048576), "1.00 MB"},
        {StringTool::ConvertBytes(1073741824LL * 3), "3.00 GB"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    // A text that is a number only in part raises an error instead of being read as 12.
    EXPECT_THROW(StringTool::FormatCopper("12a"), FormatError);
}

TEST_F(StringToolTest, TextChecksAndLookups) {
    // Counts two for a Chinese character and one for an ASCII letter: 2 + 2 + 1 + 1 = 6, not the 8
    // bytes of the UTF-8 text.
    EXPECT_EQ(StringTool::CheckChatWordLength("你好ab"), 6);
    EXPECT_EQ(StringTool::CheckChatWordLength(""), 0);
    EXPECT_EQ(StringTool::CheckChatWordLength("😀"), 1);
    EXPECT_TRUE(StringTool::IsBoolean("TRUE"));
    EXPECT_FALSE(StringTool::IsBoolean("yes"));
    EXPECT_TRUE(StringTool::IsNumeric(""));
    EXPECT_TRUE(StringTool::IsNumeric("-1.5"));
    EXPECT_FALSE(StringTool::IsNumeric("1.5.2"));
    EXPECT_EQ(StringTool::LineByKeyPair("UIDefineClass", {"Other=1", "UIDefineClass=Name"}, '='), "Name");
    EXPECT_EQ(StringTool::LineByKeyPair("Missing", {"UIDefineClass=Name"}, '='), "");
    EXPECT_EQ(StringTool::LineByKeyPair("Key", {"Key without separator"}, '='), "");
    EXPECT_EQ(StringTool::SplitSpacing("  a \t b  c "), (std::vector<std::string>{"a", "b", "c"}));
    // Both cut at the last separator, "Start" keeping it and "End" leaving it out.
    EXPECT_EQ(StringTool::SubstringStart("a/b/c", "/"), "a/b/");
    EXPECT_EQ(StringTool::SubstringEnd("a/b/c", "/"), "c");
    EXPECT_EQ(StringTool::SubstringEnd("abc", "/"), "");
}

}  // namespace
}  // namespace Corvane
