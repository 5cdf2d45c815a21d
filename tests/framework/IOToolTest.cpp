#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "framework/core/IOTool.h"

namespace Corvane {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& p, const Bytes& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
}

TEST(IOToolTest, KeyValueFile) {
    test::TempFolder tmp;
    const fs::path file = tmp.path / "a.txt";
    Write(file, EncodingTool::Unicode(" a : 1 \r\nb:2:extra\r\nno separator\r\nc:3:x:y\r\nd:4\n e:5\r\n"));
    const auto dic = IOTool::AnalyzeTxtToDic(file);
    EXPECT_EQ(dic, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"d", "4\n e"}}));

    Write(file, EncodingTool::UTF8("k=1\r\nk=2"));
    EXPECT_THROW(IOTool::AnalyzeTxtToDic(file, TextEncoding::UTF8, '='), std::runtime_error);
    EXPECT_THROW(IOTool::AnalyzeTxtToDic(tmp.path / "missing.txt"), fs::filesystem_error);
}

TEST(IOToolTest, CopyDirectoryCopiesFilesAndSubFolders) {
    test::TempFolder tmp;
    Write(tmp.path / "src/one.txt", {'1'});
    Write(tmp.path / "src/sub/two.txt", {'2'});
    ASSERT_TRUE(IOTool::CopyDirectory(tmp.path / "src", tmp.path / "dst", false));
    EXPECT_EQ(IOTool::ReadAllBytes(tmp.path / "dst/one.txt"), Bytes{'1'});
    EXPECT_EQ(IOTool::ReadAllBytes(tmp.path / "dst/sub/two.txt"), Bytes{'2'});

    Write(tmp.path / "src/one.txt", {'9'});
    EXPECT_FALSE(IOTool::CopyDirectory(tmp.path / "src", tmp.path / "dst", false));  // would replace a file
    EXPECT_TRUE(IOTool::CopyDirectory(tmp.path / "src", tmp.path / "dst", true));
    EXPECT_EQ(IOTool::ReadAllBytes(tmp.path / "dst/one.txt"), Bytes{'9'});
    EXPECT_TRUE(IOTool::CopyDirectory(tmp.path / "absent", tmp.path / "dst2", false));
    EXPECT_FALSE(fs::exists(tmp.path / "dst2"));
}

TEST(IOToolTest, DeleteAllFileKeepsTheFolder) {
    test::TempFolder tmp;
    Write(tmp.path / "x/a.txt", {'a'});
    Write(tmp.path / "x/sub/b.txt", {'b'});
    EXPECT_TRUE(IOTool::DeleteAllFile(tmp.path / "x"));
    EXPECT_TRUE(fs::exists(tmp.path / "x"));
    EXPECT_TRUE(fs::is_empty(tmp.path / "x"));
}

TEST(IOToolTest, CombinePathUsesThePlatformSeparator) {
    EXPECT_EQ(IOTool::CombinePath({"a", "b", "c.txt"}), "a/b/c.txt");
    EXPECT_EQ(IOTool::CombinePath({"a/", "b"}), "a/b");
}

}  // namespace
}  // namespace Corvane
