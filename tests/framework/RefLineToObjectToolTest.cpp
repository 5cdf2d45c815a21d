/*
 * Covers turning name:value text into a record, writing a record back as such lines, and printing
 * its fields through a replaceable printer. The file tests compare exact bytes, because the
 * encoding depends on whether the file already exists.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "ReflectionRecords.h"
#include "framework/core/reflection/RefLineToObjectTool.h"
#include "framework/core/reflection/RefPrint.h"
#include "framework/core/text/FormatError.h"
#include "framework/core/tools/io/IOTool.h"

namespace Corvane::test {
namespace {

class RefLineToObjectToolTest : public FrameworkTest {};

TEST_F(RefLineToObjectToolTest, ReadsNameValueLines) {
    auto v = RefLineToObjectTool::AnalyzeTxt<VersionInfo>("version:1.5\r\nassetpath:a:b", ':');
    EXPECT_EQ(v.Version, 1.5f);
    // Names match without regard to case, and the value ends at the next separator, so "a:b"
    // yields "a".
    EXPECT_EQ(v.AssetPath, "a");
    v = RefLineToObjectTool::AnalyzeTxt<VersionInfo>("assetpath:x\nversion:2\r\nnothing\r\nother:1", ':');
    EXPECT_EQ(v.AssetPath, "x\nversion");  // a lone line feed does not end a line
    // "version:2" was swallowed by the line before it, while the line without a separator and the
    // unknown name are passed over without an error.
    EXPECT_EQ(v.Version, 0.0f);
    EXPECT_THROW(RefLineToObjectTool::AnalyzeTxt<VersionInfo>("Version:abc", ':'), FormatError);
}

TEST_F(RefLineToObjectToolTest, WritesUtf8NewAndUtf16Existing) {
    VersionInfo v{2.5f, "dir/x"};
    const auto file = tempDir() / "sub" / "version.txt";
    RefLineToObjectTool::WriteAnalyzeTxt(file, v, ':');
    EXPECT_EQ(IOTool::ReadAllBytes(file), EncodingTool::UTF8("Version:2.5\r\nAssetPath:dir/x\r\n"));
    RefLineToObjectTool::WriteAnalyzeTxt(file, v, ':');
    // The second write replaces the content instead of appending, and now starts with a byte order
    // mark.
    Bytes expected = EncodingTool::Preamble(TextEncoding::Unicode);
    const Bytes body = EncodingTool::Unicode("Version:2.5\r\nAssetPath:dir/x\r\n");
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(IOTool::ReadAllBytes(file), expected);
}

struct CapturePrint : PrintLog {
    std::vector<std::string> texts;
    void WriteLine(const std::string& t) override { texts.push_back(t); }
};

TEST_F(RefLineToObjectToolTest, PrinterWritesFieldLines) {
    auto capture = std::make_shared<CapturePrint>();
    RefPrint::PrintTool() = capture;
    DerivedRecord r;
    r.id = 4;
    r.label = "L";
    r.numbers = {1, 2};
    RefPrint::PrintClassInfo(&r);
    RefPrint::PrintClassInfo(static_cast<DerivedRecord*>(nullptr));
    ASSERT_EQ(capture->texts.size(), 2u);
    // The inherited id comes first, and the null link adds no line.
    EXPECT_EQ(capture->texts[0],
              "DerivedRecord\nInt32\tid\t4\nString\tlabel\tL\nInt16\tsmall\t0\n集合numbers:\n个数:2\n");
    EXPECT_EQ(capture->texts[1], "print class of null");
}

}  // namespace
}  // namespace Corvane::test
