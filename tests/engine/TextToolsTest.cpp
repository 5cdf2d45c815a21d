/*
 * Checks string splitting and ASCII case folding against literal results, with a table for the
 * empty-field rules.
 */
#include "engine/core/TextTools.h"

#include <gtest/gtest.h>

namespace {

using engine::SplitEmpty;
using Parts = std::vector<std::string>;

TEST(TextToolsTest, SplitKeepsOrSkipsEmptyFields) {
    struct Case {
        std::string_view text;
        SplitEmpty empty;
        Parts parts;
    };
    const Case cases[] = {
        {"a,b,c", SplitEmpty::Keep, {"a", "b", "c"}},
        {"a,,b,", SplitEmpty::Keep, {"a", "", "b", ""}},
        {"a,,b,", SplitEmpty::Skip, {"a", "b"}},
        {"", SplitEmpty::Keep, {""}},
        {"", SplitEmpty::Skip, {}},
        {",", SplitEmpty::Keep, {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Split(c.text, ',', c.empty), c.parts) << c.text;
    // The delimiter matches as a whole, so the lone \r and the lone \n stay inside the middle
    // field, and the trailing \r\n yields a last empty field.
    EXPECT_EQ(engine::Split("a\r\n\rb\nc\r\n", "\r\n"), (Parts{"a", "\rb\nc", ""}));
    EXPECT_EQ(engine::Split("a\r\n\r\nb", "\r\n", SplitEmpty::Skip), (Parts{"a", "b"}));
    // An empty delimiter matches nowhere and gives the text back as one field.
    EXPECT_EQ(engine::Split("a,b", std::string_view()), (Parts{"a,b"}));
    EXPECT_EQ(engine::SplitAny("a b\tc\n\nd", " \t\n", SplitEmpty::Skip), (Parts{"a", "b", "c", "d"}));
}

TEST(TextToolsTest, CaseFoldingTouchesAsciiLettersOnly) {
    // The two bytes after "-1" form one non-ASCII UTF-8 letter and must come back unchanged.
    EXPECT_EQ(engine::ToLower("AbC-1\xC3\x84"), "abc-1\xC3\x84");
    EXPECT_EQ(engine::ToUpper("abc_z"), "ABC_Z");
    EXPECT_TRUE(engine::EqualsIgnoreCase("Content-Type", "content-type"));
    EXPECT_FALSE(engine::EqualsIgnoreCase("abc", "abcd"));
}

}  // namespace
