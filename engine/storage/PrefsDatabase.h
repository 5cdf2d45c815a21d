#pragma once
// The SQLite file behind PlayerPrefs: one table of typed values, WAL
// journal, commits in batches. A commit survives a crash of the program at
// once; it waits for the disk only at checkpoints, so a power loss may undo
// the commits since the last one (the file stays whole). Only damage replaces the file: a damaged file
// is moved aside to the first free "<name>.corrupt[.N]" and an empty one is
// started. A file another program holds locked is waited for and tried again
// later; a file that cannot be written is read and left alone.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <variant>

struct sqlite3;

namespace engine {

enum class LogType;

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue>;

class PrefsDatabase {
public:
    explicit PrefsDatabase(std::filesystem::path file) : file_(std::move(file)) {}
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens the file (creating it when missing) and reads every stored value.
    // Nothing while another connection keeps the file locked past the busy
    // time-out: call again later. Otherwise the values, empty when the file
    // was damaged (and replaced) or could not be opened at all.
    std::optional<PrefValues> Load();

    enum class CommitResult {
        Ok,
        Failed,   // nothing written (locked, disk full, ...); try again later
        Damaged,  // the file was damaged and has been replaced by an empty one
    };
    // Writes `changes` (nullopt deletes the key) in one transaction, after
    // deleting every row when `deleteAll`. A failure is logged once until a
    // commit succeeds again.
    CommitResult Commit(const std::map<std::string, std::optional<PrefValue>>& changes, bool deleteAll);

    const std::filesystem::path& file() const { return file_; }
    // False when nothing will be saved: the file is read-only or none could
    // be opened (said once in the log).
    bool writable() const { return db_ != nullptr; }

private:
    // An SQLite result code and its message.
    struct Outcome {
        int rc = 0;
        std::string why;
        bool ok() const { return rc == 0; }
    };
    enum class Access { ReadWrite, ReadOnly, Immutable };

    // Opens the connection, prepares the schema when writable and checks the
    // file's integrity.
    Outcome Connect(Access access, int waitMs);
    // Reading only; a WAL file whose shared-memory file cannot be made is
    // read as immutable when it has no journal left to replay.
    Outcome ConnectReadOnly(int waitMs);
    Outcome ReadAll(PrefValues& values);
    Outcome Failure(int rc) const;
    void Close();
    // Moves the damaged file aside and starts an empty one in its place.
    void Replace(const std::string& reason);
    // Moves the file and its side files to a free backup name; returns the
    // backup, or nothing after logging why it could not.
    std::optional<std::filesystem::path> MoveAside(const std::string& reason);
    // With an empty journal, the first commit writes the journal's header
    // and waits for the disk to hold it. A connection of its own writes the
    // file's version number back unchanged on another thread meanwhile, so
    // that wait is over (or under way) before the first commit.
    void StartJournal();
    // Waits for that thread; every other use of the file comes after.
    void AwaitJournal();
    // Logs `text` unless a trouble is already being reported.
    void Trouble(LogType type, const std::string& text);
    // Ends the reported trouble, saying so with `text`.
    void Cleared(const std::string& text);

    std::filesystem::path file_;
    ::sqlite3* db_ = nullptr;
    bool triedBefore_ = false;  // the first load waits longer than later tries
    bool troubled_ = false;     // a failure was logged and has not cleared yet
    std::thread journal_;       // writing the journal's header, see StartJournal
    int journalStarter_ = 0;    // the process that started it
};

}  // namespace engine
