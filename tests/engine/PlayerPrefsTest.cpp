// Stored preferences: typed round trip, durability across a crash and a
// reopen, damaged files moved aside, and files that are healthy but locked,
// read-only or on a full disk, which must keep every value.

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

void Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << sql << ": " << (err ? err : "");
    sqlite3_free(err);
}

// A second program's connection to the file.
struct OtherConnection {
    sqlite3* db = nullptr;
    explicit OtherConnection(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close(db); }
};

// Hands out the connection opened last in this process (SQLite runs every
// automatic extension on each new connection).
class ConnectionSpy {
public:
    ConnectionSpy() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Seen)); }
    ~ConnectionSpy() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Seen));
        last = nullptr;
    }
    static inline sqlite3* last = nullptr;

private:
    static int Seen(sqlite3* db, char**, const sqlite3_api_routines*) {
        last = db;
        return SQLITE_OK;
    }
};

std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

class PlayerPrefsTest : public test_support::EngineTest {
protected:
    std::filesystem::path File() { return Paths::UserDataDir() / "PlayerPrefs.sqlite"; }
    // Drops the in-memory store, as a new process would start.
    void Reopen() { PlayerPrefs::Close(); }

    // The contents of every file moved aside so far.
    std::set<std::string> Backups() {
        std::set<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(Paths::UserDataDir())) {
            const std::string name = e.path().filename().string();
            if (e.is_regular_file() && name.rfind("PlayerPrefs.sqlite.corrupt", 0) == 0 &&
                name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos)
                found.insert(ReadBytes(e.path()));
        }
        return found;
    }

    // A damaged file: read, logged once as damaged, kept aside byte for byte,
    // and replaced by a file that works.
    void ExpectMovedAsideAndReplaced(const std::string& damaged) {
        EXPECT_EQ(PlayerPrefs::GetInt("CorvaneMusic", 1), 1);
        EXPECT_EQ(log().Count("damaged or unreadable"), 1);
        EXPECT_EQ(Backups().count(damaged), 1u) << "the damaged file is kept";
        PlayerPrefs::SetInt("CorvaneMusic", 0);
        Frames(1);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("CorvaneMusic", 1), 0) << "the replacement file works";
        Reopen();
        log().Clear();
    }

    // Writes a few pages of values and closes the file.
    std::string HealthyFile() {
        for (int i = 0; i < 300; ++i)
            PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
        Reopen();
        return ReadBytes(File());
    }

    // Runs `body` in a child process and kills it there: nothing runs after
    // it, and the journal is not folded back into the file.
    void RunAndKill(const std::function<void()>& body) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            body();
            raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }

    // Runs `body` in a child process that cannot write the user data folder.
    // Root writes through any mode, so a root child first becomes "nobody".
    // Returns false when no such child can be made here.
    bool RunInReadOnlyFolder(const std::function<void()>& body) {
        constexpr int kNoReadOnlyFolder = 2;
        constexpr uid_t kNobody = 65534;
        const std::filesystem::path dir = Paths::UserDataDir();
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0) {
                bool owned = chown(dir.c_str(), kNobody, kNobody) == 0;
                for (const auto& e : std::filesystem::directory_iterator(dir))
                    owned = owned && chown(e.path().c_str(), kNobody, kNobody) == 0;
                if (!owned || setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                    _exit(kNoReadOnlyFolder);
            }
            std::filesystem::permissions(dir, std::filesystem::perms(0555));
            if (std::ofstream(dir / "probe")) _exit(kNoReadOnlyFolder);
            body();
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        std::filesystem::permissions(dir, std::filesystem::perms(0755));
        EXPECT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == kNoReadOnlyFolder) return false;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the read-only run failed (see above)";
        return true;
    }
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

// Killed, not exited: each frame's writes must still be there.
TEST_F(PlayerPrefsTest, EachFramesWritesSurviveTheProgramBeingKilled) {
    ASSERT_NO_FATAL_FAILURE(RunAndKill([] {
        PlayerPrefs::SetInt("LevelNum", 1);
        PlayerPrefs::SetString("gone", "x");
        Runtime::Get().Step(0.02f);
        PlayerPrefs::SetInt("LevelNum", 2);
        PlayerPrefs::DeleteKey("gone");
        PlayerPrefs::SetFloat("volume", 0.5f);
        Runtime::Get().Step(0.02f);
    }));
    std::error_code ec;
    EXPECT_GT(std::filesystem::file_size(File().string() + "-wal", ec), 0u)
        << "the commits are in the journal";
    EXPECT_EQ(PlayerPrefs::GetInt("LevelNum"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
}

// A returning player's file: its first commit follows the journal's header,
// written on another connection meanwhile; that leaves every value and the
// file's version number as they were, and the commit survives a kill.
TEST_F(PlayerPrefsTest, TheFirstCommitAfterAReopenSurvivesTheProgramBeingKilled) {
    PlayerPrefs::SetInt("LevelNum", 1);
    PlayerPrefs::SetString("name", "a");
    Reopen();
    {
        OtherConnection other(File());
        Exec(other.db, "PRAGMA user_version=7;");
    }
    ASSERT_NO_FATAL_FAILURE(RunAndKill([] {
        PlayerPrefs::SetInt("LevelNum", 2);
        Runtime::Get().Step(0.02f);
    }));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelNum"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "a");
    Reopen();
    OtherConnection other(File());
    sqlite3_stmt* version = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other.db, "PRAGMA user_version;", -1, &version, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(version, 0), 7);
    sqlite3_finalize(version);
}

// A copy forked while the journal's header is being written has no such
// thread: its commits and its close must not wait for one.
TEST_F(PlayerPrefsTest, AForkedCopyDoesNotWaitForTheParentsThread) {
    PlayerPrefs::SetInt("LevelNum", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelNum"), 1);  // loads and starts the header's thread
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::SetInt("copy", 1);
        PlayerPrefs::Save();
        PlayerPrefs::Close();
        _exit(0);
    }
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 6000 && (done = waitpid(child, &status, WNOHANG)) == 0; ++i) usleep(10000);
    if (done == 0) kill(child, SIGKILL), waitpid(child, &status, 0);
    ASSERT_EQ(done, child) << "the copy hung";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(PlayerPrefs::GetInt("LevelNum"), 1);
}

// A write of the value the file already holds commits nothing; any other
// write is committed and read back after a reopen.
TEST_F(PlayerPrefsTest, OnlyChangedValuesAreCommitted) {
    ConnectionSpy spy;
    PlayerPrefs::SetInt("gold", 7);
    PlayerPrefs::SetString("name", "a");
    Frames(1);
    ASSERT_NE(ConnectionSpy::last, nullptr);
    struct Case {
        const char* what;
        std::function<void()> write;
        bool commits;
    };
    const Case cases[] = {
        {"the same values", [] { PlayerPrefs::SetInt("gold", 7), PlayerPrefs::SetString("name", "a"); },
         false},
        {"another type", [] { PlayerPrefs::SetFloat("gold", 7.0f); }, true},
        {"back to the int", [] { PlayerPrefs::SetInt("gold", 7); }, true},
        {"changed and back in one frame",
         [] { PlayerPrefs::SetInt("gold", 8), PlayerPrefs::SetInt("gold", 7); }, true},
        {"a new key", [] { PlayerPrefs::SetInt("level", 0); }, true},
        {"the new key again", [] { PlayerPrefs::SetInt("level", 0); }, false},
    };
    for (const Case& c : cases) {
        const int before = sqlite3_total_changes(ConnectionSpy::last);
        c.write();
        Frames(1);
        EXPECT_EQ(sqlite3_total_changes(ConnectionSpy::last) != before, c.commits) << c.what;
    }
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("gold", -1), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "a");
    EXPECT_EQ(PlayerPrefs::GetInt("level", -1), 0);
}

TEST_F(PlayerPrefsTest, DamagedFilesAreMovedAsideAndReplaced) {
    const std::string healthy = HealthyFile();
    const std::string garbage(healthy.size() / 2, '\xab');
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"random bytes", "this is not a database, just some bytes that happen to be here............"},
        {"truncated", healthy.substr(0, healthy.size() * 2 / 5)},
        {"half written", healthy.substr(0, healthy.size() / 2) + garbage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(File(), c.bytes);
        ExpectMovedAsideAndReplaced(c.bytes);
    }
}

TEST_F(PlayerPrefsTest, ABackupNameInUseIsNeverOverwritten) {
    const std::filesystem::path folder = File().string() + ".corrupt";
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "keep", "mine");
    const std::string first = "first damaged file, not a database at all ....................";
    const std::string second = "second damaged file, not a database either ...................";

    WriteBytes(File(), first);
    ExpectMovedAsideAndReplaced(first);
    WriteBytes(File(), second);
    ExpectMovedAsideAndReplaced(second);

    EXPECT_EQ(Backups(), (std::set<std::string>{first, second}));
    EXPECT_EQ(ReadBytes(folder / "keep"), "mine") << "the folder of that name is left alone";
}

TEST_F(PlayerPrefsTest, ALockedFileIsWaitedForAndNeverReplaced) {
    PlayerPrefs::SetInt("gold", 12345);
    Reopen();
    {
        OtherConnection other(File());
        // Exclusive locking mode keeps the file locked until the connection closes.
        Exec(other.db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;");
        EXPECT_EQ(PlayerPrefs::GetInt("gold", -1), -1) << "nothing can be read yet";
        PlayerPrefs::SetInt("level", 3);
        Frames(2);
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
        EXPECT_EQ(log().Count("locked"), 1) << "said once, not every frame";
    }
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("gold", -1), 12345) << "read once the other program let go";
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3) << "a write made meanwhile wins over the file";
    {
        OtherConnection other(File());
        Exec(other.db, "BEGIN IMMEDIATE;");  // another writer holds the write lock
        PlayerPrefs::SetInt("level", 4);
        Frames(2);
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    }
    Frames(1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("gold", -1), 12345);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    EXPECT_FALSE(log().Contains("damaged"));
    EXPECT_TRUE(Backups().empty());
}

TEST_F(PlayerPrefsTest, AReadOnlyFolderKeepsTheValuesAndSaysOnceTheyAreNotSaved) {
    PlayerPrefs::SetInt("gold", 12345);
    Reopen();
    const bool ran = RunInReadOnlyFolder([&] {
        EXPECT_EQ(PlayerPrefs::GetInt("gold", -1), 12345);
        PlayerPrefs::SetInt("gold", 1);
        Frames(3);
        PlayerPrefs::Save();
        EXPECT_EQ(PlayerPrefs::GetInt("gold", -1), 1) << "the value lives on in memory";
        EXPECT_EQ(log().Count("will not be saved"), 1);
        EXPECT_FALSE(log().Contains("damaged"));
    });
    if (!ran) GTEST_SKIP() << "cannot make a folder this process is unable to write";
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("gold", -1), 12345) << "the file is untouched";
    EXPECT_TRUE(Backups().empty());
}

TEST_F(PlayerPrefsTest, AFullDiskIsReportedOnceUntilSavingWorksAgain) {
    ConnectionSpy spy;
    PlayerPrefs::SetInt("gold", 7);
    Frames(1);
    ASSERT_NE(ConnectionSpy::last, nullptr);
    // The file may not grow by a page: every write that needs one fails as on a full disk.
    Exec(ConnectionSpy::last, "PRAGMA max_page_count=1;");
    const std::string journal(64 * 1024, 'j');
    PlayerPrefs::SetString("journal", journal);
    Frames(4);
    PlayerPrefs::Save();
    EXPECT_EQ(log().Count("full"), 1) << "said once, not every frame";
    EXPECT_EQ(PlayerPrefs::GetString("journal"), journal);

    Exec(ConnectionSpy::last, "PRAGMA max_page_count=1000000;");
    Frames(2);
    EXPECT_EQ(log().Count("saved again"), 1);
    EXPECT_EQ(log().Count("full"), 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("journal"), journal);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 7);
    EXPECT_FALSE(log().Contains("damaged"));
}

}  // namespace
