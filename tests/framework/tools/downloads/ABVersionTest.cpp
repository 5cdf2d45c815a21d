// The version list of a real bundle folder: a full build lists every file,
// a partial build rewrites or appends only the named bundles' lines, and the
// file is UTF-16 LE with a byte-order mark.

#include "framework/tools/downloads/ABVersion.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "framework/core/text/EncodingTool.h"
#include "tests/support/EngineFixture.h"

namespace Corvane::test {
namespace {

namespace fs = std::filesystem;

// Fills a small bundle folder in the test's temporary directory, runs the version builder on it
// and compares the whole list with the expected text. BuildVersion is given bundle names but no
// folder, so SetUp sets the assets root and creates the bundle folder beside it before a test
// runs. A list line has the form name:digest:2048, and these two constants are the digests
// expected for files holding "x" and "y".
constexpr const char* kMd5OfX = "9dd4e461268c8034f5c8564e155c67a6";
constexpr const char* kMd5OfY = "415290769594460e2e485922904f345d";

class ABVersionTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetAssetsRoot(tempDir() / "assets");
        root = tempDir() / "Assetbundles" / "StandaloneWindows";
        fs::create_directories(root / "ui");
        fs::create_directories(tempDir() / "assets");
    }
    void TearDown() override {
        // The root is set through a static call and would outlast this test, so it is cleared
        // here.
        engine::Paths::SetAssetsRoot({});
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes exactly as given, which the digests depend on.
        std::ofstream(root / name, std::ios::binary) << text;
    }
    std::string ReadList() {
        std::string raw;
        EXPECT_TRUE(engine::ReadFile(root / "Version.txt", raw));
        EXPECT_EQ(raw.substr(0, 2), "\xFF\xFE");
        // Skips the two bytes of the mark, which are not part of the text.
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(raw.data()) + 2,
                                                  raw.size() - 2);
        return EncodingTool::UnicodeString(bytes);
    }

    fs::path root;
};

TEST_F(ABVersionTest, FullBuildListsEveryFile) {
    Write("ui/main", "x");
    Write("other", "y");
    ABVersion::BuildVersion(std::nullopt);
    EXPECT_EQ(ReadList(), std::string("other:") + kMd5OfY + ":2048\nui/main:" + kMd5OfX + ":2048\n");
}

TEST_F(ABVersionTest, PartialBuildRewritesOnlyTheNamedBundles) {
    Write("ui/main", "x");
    Write("ui/main.manifest", "x");
    Write("other", "y");
    // An empty old list: the named lines are appended.
    ABVersion::BuildVersion(std::vector<std::string>{"UI/Main"});
    EXPECT_EQ(ReadList(),
              std::string("ui/main:") + kMd5OfX + ":2048\nui/main.manifest:" + kMd5OfX + ":2048\n");

    ABVersion::WriteTXT(root / "Version.txt", "keep:1:2048\nui/main:old:2048\n");
    Write("ui/main", "y");
    ABVersion::BuildVersion(std::vector<std::string>{"ui/main"});
    // "keep" has no file but its line survives, the "old" digest is replaced in place, and the
    // manifest, which had no line, goes to the end.
    EXPECT_EQ(ReadList(), std::string("keep:1:2048\nui/main:") + kMd5OfY +
                              ":2048\nui/main.manifest:" + kMd5OfX + ":2048\n");
}

TEST_F(ABVersionTest, AnUnreadableFileGivesAnEmptyDigest) {
    // A missing file yields an empty string and a log entry naming it, not an exception.
    EXPECT_EQ(ABVersion::FileMD5(root / "missing"), "");
    EXPECT_TRUE(log().Contains("missing"));
}

}  // namespace
}  // namespace Corvane::test
