// Stored preferences: typed round trip, durability across a crash and a
// reopen, and a damaged file moved aside.

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class PlayerPrefsTest : public test_support::EngineTest {
protected:
    std::filesystem::path File() { return Paths::UserDataDir() / "PlayerPrefs.sqlite"; }
    // Drops the in-memory store, as a new process would start.
    void Reopen() { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsTest, TypedValuesRoundTripThroughTheFile) {
    EXPECT_EQ(PlayerPrefs::GetInt("CorvaneAudio", 1), 1) << "missing keys read as the default";
    PlayerPrefs::SetInt("CorvaneAudio", 0);
    PlayerPrefs::SetFloat("volume", 0.35f);
    PlayerPrefs::SetString("name", "玩家 ผู้เล่น");
    PlayerPrefs::SetInt("gone", 5);
    PlayerPrefs::DeleteKey("gone");
    Frames(1);
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("CorvaneAudio", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.35f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "玩家 ผู้เล่น");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1) << "a value of another type reads as the default";

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 2);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("CorvaneAudio"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PlayerPrefsTest, AWriteSurvivesACrashAfterItsFrame) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::SetInt("LevelNum", 7);
        PlayerPrefs::SetString("lang", "th");
        Runtime::Get().Step(0.02f);
        _exit(0);  // no destructors, no clean close
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelNum"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "th");
}

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndReplaced) {
    {
        std::ofstream f(File(), std::ios::binary);
        f << "this is not a database, just some bytes that happen to be here............";
    }
    EXPECT_EQ(PlayerPrefs::GetInt("CorvaneMusic", 1), 1);
    EXPECT_TRUE(log().Contains("damaged or unreadable"));
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".corrupt"));

    PlayerPrefs::SetInt("CorvaneMusic", 0);
    Frames(1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("CorvaneMusic", 1), 0) << "the replacement file works";
}

}  // namespace
