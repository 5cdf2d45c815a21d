// The game program's first run, headless, on a machine without sound and
// with an empty user data folder: every line it prints is a log line of its
// own, the missing sound device is one warning, and the secrets it has no
// file for are either made owner-only or named once with what they are for.

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class GameFirstRunTest : public test_support::EngineTest {
protected:
    // The lines of a short headless run; ALSA is asked for a card that no
    // machine has, so the run is the same with and without sound hardware.
    std::vector<std::string> RunGame() {
        const auto logFile = tempDir() / "game.log";
        const std::string command =
            "SLICE_USER_DATA='" + User().string() +
            "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 '" GAME_PROGRAM
            "' --headless --frames 30 > '" +
            logFile.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        std::ifstream file(logFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    fs::path User() { return tempDir() / "user"; }
    static int Count(const std::vector<std::string>& lines, const std::string& fragment) {
        int n = 0;
        for (const auto& l : lines) n += l.find(fragment) != std::string::npos;
        return n;
    }
};

TEST_F(GameFirstRunTest, IsQuietWithoutSoundAndNamesOrMakesEverySecret) {
    const std::vector<std::string> lines = RunGame();
    ASSERT_FALSE(lines.empty());
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    for (const auto& l : lines) EXPECT_EQ(l.rfind("[", 0), 0u) << "not a log line of the game's: " << l;
    EXPECT_EQ(Count(lines, "ALSA lib"), 0) << all;
    for (const char* part : {"[error] Audio", "[error] SDKConfig", "[error] reward server"})
        EXPECT_EQ(Count(lines, part), 0) << all;
    EXPECT_EQ(Count(lines, "Audio:"), 1) << all;
    EXPECT_EQ(Count(lines, "[warning] Audio: no audio device"), 1) << all;

    // Made on the first run: owner-only.
    for (const char* made : {"reward-secret", "partner-app-key", "partner-secret", "device-id"}) {
        SCOPED_TRACE(made);
        const fs::path file = User() / made;
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none);
    }
    // Not made: named once, in an info line that says what it is for.
    EXPECT_FALSE(fs::exists(User() / "rvsdk-secrets.json"));
    EXPECT_EQ(Count(lines, "rvsdk-secrets.json"), 1) << all;
    EXPECT_EQ(Count(lines, "[info] SDKConfig: no file at"), 1) << all;
    EXPECT_EQ(Count(lines, "ad network keys"), 1) << all;
}

}  // namespace
