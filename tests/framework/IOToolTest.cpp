/*
 * Runs the file helpers on real files in each test's temporary folder, covering key-value parsing,
 * copying, emptying a folder and joining paths.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include <fstream>

#include "framework/core/tools/io/IOTool.h"

namespace Corvane {
namespace {

class IOToolTest : public test::FrameworkTest {};

namespace fs = std::filesystem;

// Creates the parent folders and replaces an existing file. Binary mode keeps line ends and
// encoded text byte for byte.
void Write(const fs::path& p, const Bytes& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(IOToolTest, KeyValueFile) {
    const fs::path file = tempDir() / "a.txt";
    // Lines end at \r\n alone and are split at every colon. Two or three parts give a pair with
    // both sides trimmed, so "b:2:extra" yields 2, while one part or four are skipped. The bare \n
    // stays inside its line, which makes d's value "4\n e".
    Write(file, EncodingTool::Unicode(" a : 1 \r\nb:2:extra\r\nno separator\r\nc:3:x:y\r\nd:4\n e:5\r\n"));
    const auto dic = IOTool::AnalyzeTxtToDic(file);
    EXPECT_EQ(dic, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"d", "4\n e"}}));

    Write(file, EncodingTool::UTF8("k=1\r\nk=2"));
    // A repeated key is an error; neither value silently wins.
    EXPECT_THROW(IOTool::AnalyzeTxtToDic(file, TextEncoding::UTF8, '='), std::runtime_error);
    EXPECT_THROW(IOTool::AnalyzeTxtToDic(tempDir() / "missing.txt"), fs::filesystem_error);
}

TEST_F(IOToolTest, CopyDirectoryCopiesFilesAndSubFolders) {
    Write(tempDir() / "src/one.txt", {'1'});
    Write(tempDir() / "src/sub/two.txt", {'2'});
    ASSERT_TRUE(IOTool::CopyDirectory(tempDir() / "src", tempDir() / "dst", false));
    EXPECT_EQ(IOTool::ReadAllBytes(tempDir() / "dst/one.txt"), Bytes{'1'});
    EXPECT_EQ(IOTool::ReadAllBytes(tempDir() / "dst/sub/two.txt"), Bytes{'2'});

    Write(tempDir() / "src/one.txt", {'9'});
    EXPECT_FALSE(IOTool::CopyDirectory(tempDir() / "src", tempDir() / "dst", false));  // would replace a file
    EXPECT_TRUE(IOTool::CopyDirectory(tempDir() / "src", tempDir() / "dst", true));
    EXPECT_EQ(IOTool::ReadAllBytes(tempDir() / "dst/one.txt"), Bytes{'9'});
    // A missing source counts as success and doesn't create the target folder.
    EXPECT_TRUE(IOTool::CopyDirectory(tempDir() / "absent", tempDir() / "dst2", false));
    EXPECT_FALSE(fs::exists(tempDir() / "dst2"));
}

TEST_F(IOToolTest, DeleteAllFileKeepsTheFolder) {
    Write(tempDir() / "x/a.txt", {'a'});
    Write(tempDir() / "x/sub/b.txt", {'b'});
    // Sub-folders go too, leaving the folder itself empty.
    EXPECT_TRUE(IOTool::DeleteAllFile(tempDir() / "x"));
    EXPECT_TRUE(fs::exists(tempDir() / "x"));
    EXPECT_TRUE(fs::is_empty(tempDir() / "x"));
}

TEST_F(IOToolTest, CombinePathUsesThePlatformSeparator) {
    EXPECT_EQ(IOTool::CombinePath({"a", "b", "c.txt"}), "a/b/c.txt");
    // A part that already ends in a separator doesn't get a second one.
    EXPECT_EQ(IOTool::CombinePath({"a/", "b"}), "a/b");
}

}  // namespace
}  // namespace Corvane
