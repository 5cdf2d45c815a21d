/*
 * Checks the conversion of UTF-8 text to and from the byte forms of several encodings, first with
 * valid text and exact bytes, then with malformed bytes, which must decode to a replacement
 * character instead of failing.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include "framework/core/text/EncodingTool.h"

namespace Corvane {
namespace {

class EncodingToolTest : public test::FrameworkTest {};

TEST_F(EncodingToolTest, RoundTripsAndByteForms) {
    const std::string text = "aé你😀";
    EXPECT_EQ(EncodingTool::UTF8String(EncodingTool::UTF8(text)), text);
    EXPECT_EQ(EncodingTool::UnicodeString(EncodingTool::Unicode(text)), text);
    EXPECT_EQ(EncodingTool::UTF32String(EncodingTool::UTF32(text)), text);
    EXPECT_EQ(EncodingTool::Unicode("a"), (Bytes{0x61, 0x00}));
    // Above U+FFFF, so it takes a surrogate pair, D83D DE00, written low byte first.
    EXPECT_EQ(EncodingTool::Unicode("😀"), (Bytes{0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(EncodingTool::UTF32("a"), (Bytes{0x61, 0, 0, 0}));
    EXPECT_EQ(EncodingTool::ASCII("aé"), (Bytes{'a', '?'}));
    EXPECT_EQ(EncodingTool::ASCIIString(Bytes{'a', 0xC3}), "a?");
}

TEST_F(EncodingToolTest, InvalidInputBecomesReplacementCharacter) {
    EXPECT_EQ(EncodingTool::UTF8String(Bytes{'a', 0xFF}), "a\xEF\xBF\xBD");
    EXPECT_EQ(EncodingTool::UnicodeString(Bytes{0x00, 0xD8, 0x61, 0x00}),
              "\xEF\xBF\xBD"
              "a");  // lone surrogate
    // Read low byte first this is 0x7FFFFFFF, beyond the last code point, U+10FFFF.
    EXPECT_EQ(EncodingTool::UTF32String(Bytes{0xFF, 0xFF, 0xFF, 0x7F}), "\xEF\xBF\xBD");
    EXPECT_EQ(EncodingTool::Decode(TextEncoding::Unicode, Bytes{0xFF, 0xFE, 0x61, 0x00}),
              "a");  // mark dropped
}

}  // namespace
}  // namespace Corvane
