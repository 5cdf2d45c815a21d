// The system browser opener: web addresses only, started without a shell
// with the address as one argument (a stand-in xdg-open on the PATH writes
// what it was given).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/support/EngineFixture.h"

using engine::Application;

namespace {

// Checks which addresses are passed on and how the desktop opener is started. One test swaps the
// opener for a lambda that records addresses, while the other two change PATH to decide which
// xdg-open is found, if any. PATH belongs to the whole process, so the fixture saves it before
// each test and puts it back afterwards.
class OpenURLTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* path = std::getenv("PATH");
        // Copied into a string because a later setenv may change or invalidate what getenv
        // returned.
        oldPath = path ? path : "";
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        unsetenv("OPEN_URL_OUT");
        EngineTest::TearDown();
    }
    std::string oldPath;
};

TEST_F(OpenURLTest, OnlyWebAddressesReachTheOpener) {
    std::vector<std::string> opened;
    Application::SetURLOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const char* refused[] = {"",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "-https://example.com",
                             "https://exa mple.com",
                             "https://example.com/\n--help",
                             "ftp://example.com"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        // Cleared on each pass so that the count of one belongs to this address alone.
        log().Clear();
        EXPECT_FALSE(Application::OpenURL(url));
        EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Application::OpenURL("http://example.com/a"));
    EXPECT_TRUE(Application::OpenURL("https://example.com/b?c=1&d=2"));
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.com/a", "https://example.com/b?c=1&d=2"}));
}

TEST_F(OpenURLTest, TheDesktopOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    const auto bin = tempDir() / "bin";
    std::filesystem::create_directories(bin);
    const auto out = tempDir() / "opened.txt";
    {
        // The stream's scope ends before the script is run, so the text is flushed and the file is
        // no longer open for writing.
        std::ofstream script(bin / "xdg-open");
        script
            << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$OPEN_URL_OUT.tmp\" && mv \"$OPEN_URL_OUT.tmp\" "
               "\"$OPEN_URL_OUT\"\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    setenv("OPEN_URL_OUT", out.c_str(), 1);

    const auto marker = tempDir() / "shell-ran";
    // A shell would expand the $(...) part and create the marker file. ${IFS} takes the place of a
    // space, which the address check refuses.
    const std::string url = "https://example.com/p?a=1&b=$(touch${IFS}" + marker.string() + ");c='x'|id";
    ASSERT_TRUE(Application::OpenURL(url));
    // The script writes a temporary file and renames it, so once this file exists its content is
    // complete.
    ASSERT_TRUE(FramesUntil([&] { return std::filesystem::exists(out); }));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(OpenURLTest, AMissingOpenerIsAnError) {
    setenv("PATH", (tempDir() / "empty").c_str(), 1);
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log().Contains("cannot start xdg-open"));
}

}  // namespace
