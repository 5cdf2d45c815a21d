/*
 * Keeps typed values as rows of one SQLite file and sorts SQLite failures into three answers: try
 * again later, replace the file, or go on without saving. Load connects, reads the rows and starts
 * a helper thread that writes the journal's header; Commit waits for that thread and writes a
 * batch in one transaction. The handle db_ is the shared state: after Load it stays open only when
 * the file can be written, and Commit returns Failed at once when it is null. So Load has to come
 * first.
 */
#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// These numbers are stored in the kind column, so renumbering them would make rows already on disk
// unreadable or of another type.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// The first read waits longer for a lock to clear: the player's values are at
// stake. Later tries run at the end of a frame.
constexpr int kFirstWaitMs = 1000;
constexpr int kRetryWaitMs = 100;
constexpr int kMaxBackups = 1000;
// SQLite finds these by name beside the database, so they have to move with it; a journal left
// behind would meet the new file.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

enum class Fault { None, Busy, Damage, Other };

// Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
Fault Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
            return Fault::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Fault::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Fault::Damage;
        default:
            return Fault::Other;
    }
}

// One prepared statement, finalized on scope exit.
struct Statement {
    sqlite3_stmt* s = nullptr;
    int rc = SQLITE_OK;
    Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
};

// Looks at the link itself, so a dangling symbolic link counts as taken. So does a name whose
// status cannot be read, since only a clear "not found" frees it.
bool Taken(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// A journal that a reader would have to replay.
bool HasJournal(const std::filesystem::path& file) {
    for (const char* side : {"-wal", "-journal"}) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(file.string() + side, ec);
        if (!ec && size > 0) return true;
    }
    return false;
}

// Escapes bytes that could be read as URI syntax: "/a b?.db" becomes
// "file:/a%20b%3F.db?immutable=1". An immutable file is read without locks and without its
// journal, hence the HasJournal check before this is used.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c))
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri + "?immutable=1";
}

}  // namespace

PrefsDatabase::~PrefsDatabase() {
    Close();
}

void PrefsDatabase::Close() {
    AwaitJournal();
    // A statement still in scope, such as the check in Connect, may outlive this call; close_v2
    // then delays the real close until it is finalized.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PrefsDatabase::StartJournal() {
    std::error_code ec;
    // A missing WAL sets ec and a filled one already has its header; only an empty one goes on.
    if (std::filesystem::file_size(file_.string() + "-wal", ec) > 0 || ec) return;
    journalStarter_ = ::getpid();
    // The thread gets a copy of the path and a connection of its own, so it touches nothing of
    // this object.
    journal_ = std::thread([file = file_.string()] {
        // The file's own version number, written back as it is: page 1 goes
        // into the journal, no value changes. A failure costs only the wait
        // this was to save: the first commit then writes the header itself.
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_busy_timeout(db, kRetryWaitMs) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA synchronous=NORMAL; BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) ==
                SQLITE_OK) {
            int version = -1;
            {
                Statement get(db, "PRAGMA user_version;");
                if (get.rc == SQLITE_OK && sqlite3_step(get.s) == SQLITE_ROW)
                    version = sqlite3_column_int(get.s, 0);
            }
            if (version >= 0 && sqlite3_exec(db, fmt::format("PRAGMA user_version={};", version).c_str(),
                                             nullptr, nullptr, nullptr) == SQLITE_OK)
                sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(db);  // rolls back what did not commit
    });
}

void PrefsDatabase::AwaitJournal() {
    if (!journal_.joinable()) return;
    // A forked copy of the program has no such thread to wait for.
    if (::getpid() == journalStarter_)
        journal_.join();
    else
        journal_.detach();
}

// Needs the connection that failed: call it before Close or another statement replaces the
// message.
PrefsDatabase::Outcome PrefsDatabase::Failure(int rc) const {
    return {rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)};
}

// Leaves db_ open only on success; a failure at any step closes it again, which is what writable()
// reports.
PrefsDatabase::Outcome PrefsDatabase::Connect(Access access, int waitMs) {
    Close();
    std::string name = file_.string();
    int flags = SQLITE_OPEN_READONLY;
    if (access == Access::ReadWrite) flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (access == Access::Immutable) {
        name = ImmutableUri(file_);
        flags |= SQLITE_OPEN_URI;
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    auto fail = [&](int code) {
        Outcome out = Failure(code);
        Close();
        return out;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db_, waitMs);
    if (access == Access::ReadWrite) {
        // A commit is in the journal, and so safe from a crash of the program,
        // without waiting for the disk; checkpoints still sync.
        for (const char* sql : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=NORMAL;",
                                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                                "kind INTEGER NOT NULL, value);"}) {
            if (const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); code != SQLITE_OK)
                return fail(code);
        }
    }
    // Opening reads nothing yet, so in the read-only modes this is also the first step that can
    // notice a locked file or one that is no database. quick_check answers with the single row
    // "ok" or with rows naming problems, of which the first serves as the reason.
    Statement check(db_, "PRAGMA quick_check;");
    if (check.rc != SQLITE_OK) return fail(check.rc);
    if (const int code = sqlite3_step(check.s); code != SQLITE_ROW) return fail(code);
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
    if (!first || std::string(first) != "ok") {
        // The text in first belongs to the statement check, which lives until the return, so it
        // can still be read after Close.
        Close();
        return {SQLITE_CORRUPT, std::string("integrity check: ") + (first ? first : "no answer")};
    }
    return {};
}

PrefsDatabase::Outcome PrefsDatabase::ConnectReadOnly(int waitMs) {
    Outcome out = Connect(Access::ReadOnly, waitMs);
    // A lock or damage is passed on as it is: an immutable read would ignore the lock.
    if (out.ok() || Classify(out.rc) != Fault::Other || HasJournal(file_)) return out;
    // Without a journal to replay, the file alone holds every value.
    Outcome frozen = Connect(Access::Immutable, waitMs);
    return frozen.ok() ? frozen : out;
}

PrefsDatabase::Outcome PrefsDatabase::ReadAll(PrefValues& values) {
    Statement has(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs';");
    if (has.rc != SQLITE_OK) return Failure(has.rc);
    int rc = sqlite3_step(has.s);
    if (rc == SQLITE_DONE) return {};  // a file without the table holds no values
    if (rc != SQLITE_ROW) return Failure(rc);
    Statement q(db_, "SELECT key, kind, value FROM prefs;");
    if (q.rc != SQLITE_OK) {
        // A table that is not ours is as unreadable as a damaged one.
        Outcome out = Failure(q.rc);
        // A missing column, for instance, gives SQLITE_ERROR, which classifies as Other; as
        // SQLITE_CORRUPT it makes Load move the file aside. A lock keeps its own code and is only
        // retried.
        if (Classify(q.rc) == Fault::Other) out.rc = SQLITE_CORRUPT;
        return out;
    }
    while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
        if (!k) continue;
        const std::string key = k;
        const int kind = sqlite3_column_int(q.s, 1);
        const int type = sqlite3_column_type(q.s, 2);
        if (kind == kInt && type == SQLITE_INTEGER) {
            values[key] = static_cast<int>(sqlite3_column_int64(q.s, 2));
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values[key] = static_cast<float>(sqlite3_column_double(q.s, 2));
        } else if (kind == kString && type == SQLITE_TEXT) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 2));
            values[key] = std::string(t, static_cast<size_t>(sqlite3_column_bytes(q.s, 2)));
        } else {
            Log::Warningf("stored preference \"{}\" has an unreadable value; ignored", key);
        }
    }
    // The loop also ends on an error; only SQLITE_DONE proves that the last row was reached.
    if (rc != SQLITE_DONE) return Failure(rc);
    return {};
}

std::optional<PrefValues> PrefsDatabase::Load() {
    const int waitMs = triedBefore_ ? kRetryWaitMs : kFirstWaitMs;
    triedBefore_ = true;
    PrefValues values;
    Outcome out = Connect(Access::ReadWrite, waitMs);
    if (out.ok()) out = ReadAll(values);
    std::string cannotWrite;
    if (Classify(out.rc) == Fault::Other) {
        // Neither locked nor damaged: the file or its folder cannot be written.
        cannotWrite = out.why;
        values.clear();
        out = ConnectReadOnly(waitMs);
        if (out.ok()) out = ReadAll(values);
    }
    switch (Classify(out.rc)) {
        case Fault::None:
            if (cannotWrite.empty()) {
                sqlite3_busy_timeout(db_, kRetryWaitMs);
                StartJournal();
            } else {
                // The null handle makes writable() false, and PlayerPrefs then drops its pending
                // changes instead of retrying.
                Close();
                Log::Warningf("stored preferences {} cannot be written ({}); settings will not be saved",
                              file_.string(), cannotWrite);
            }
            Cleared(fmt::format("read the stored preferences {} now that no other program holds them",
                                file_.string()));
            return values;
        case Fault::Busy:
            Close();
            Trouble(LogType::Warning,
                    fmt::format("stored preferences {} are locked by another program ({}); going on with "
                                "the values in memory and trying again",
                                file_.string(), out.why));
            // Nothing rather than an empty map: the caller must not take a locked file for an
            // empty one.
            return std::nullopt;
        case Fault::Damage:
            // When Replace succeeds it leaves a new connection open, so later commits go to the
            // fresh file.
            Replace(out.why);
            return PrefValues{};
        case Fault::Other:
            break;
    }
    Close();
    Log::Errorf("cannot {} the stored preferences {} ({}); settings will not be saved",
                Taken(file_.string()) ? "read" : "create", file_.string(), out.why);
    return PrefValues{};
}

std::optional<std::filesystem::path> PrefsDatabase::MoveAside(const std::string& reason) {
    const std::string base = file_.string();
    auto fail = [&](const std::string& why) -> std::optional<std::filesystem::path> {
        Log::Errorf(
            "stored preferences {} are damaged or unreadable ({}) and cannot be moved aside ({}); "
            "settings will not be saved",
            base, reason, why);
        return std::nullopt;
    };
    std::string backup;
    // Tries "x.corrupt", then "x.corrupt.2", "x.corrupt.3" and so on up to kMaxBackups.
    for (int n = 1; backup.empty(); ++n) {
        if (n > kMaxBackups) return fail("no free backup name");
        std::string name = base + ".corrupt";
        if (n > 1) {
            name += '.';
            name += std::to_string(n);
        }
        // The side names must be free too: rename would overwrite an older backup's journal, and
        // SQLite would pair a stale one with this backup.
        if (!Taken(name) && std::none_of(std::begin(kSideFiles), std::end(kSideFiles),
                                         [&](const char* side) { return Taken(name + side); }))
            backup = name;
    }
    for (const std::string side : {"", "-wal", "-shm", "-journal"}) {
        if (!Taken(base + side)) continue;
        std::error_code ec;
        std::filesystem::rename(base + side, backup + side, ec);
        if (ec) return fail(ec.message());
    }
    return backup;
}

void PrefsDatabase::Replace(const std::string& reason) {
    // Closing also waits for the helper thread, so it is done with the old file before the rename.
    Close();
    const auto backup = MoveAside(reason);
    if (!backup) return;
    Log::Errorf("stored preferences {} are damaged or unreadable ({}); moved aside to {} and started afresh",
                file_.string(), reason, backup->string());
    if (Outcome out = Connect(Access::ReadWrite, kRetryWaitMs); !out.ok())
        Log::Errorf("cannot create the stored preferences {} ({}); settings will not be saved",
                    file_.string(), out.why);
}

// Failing commits are tried again at each frame's end; troubled_ keeps that to one log line until
// Cleared resets it.
void PrefsDatabase::Trouble(LogType type, const std::string& text) {
    if (troubled_) return;
    troubled_ = true;
    Log::Write(type, text);
}

void PrefsDatabase::Cleared(const std::string& text) {
    if (!troubled_) return;
    troubled_ = false;
    Log::Info(text);
}

PrefsDatabase::CommitResult PrefsDatabase::Commit(
    const std::map<std::string, std::optional<PrefValue>>& changes, bool deleteAll) {
    if (!db_) return CommitResult::Failed;
    // The helper may hold the write lock, and this commit would then meet it as busy.
    AwaitJournal();
    auto fail = [&](int rc) {
        // Taken before the rollback, which would overwrite the connection's error message.
        const Outcome out = Failure(rc);
        // SQLite may have rolled back already; then this finds nothing to undo.
        sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
        const Fault fault = Classify(rc);
        if (fault == Fault::Damage) {
            Replace(out.why);
            // The new file is empty, so the caller has to write all its values again, not only
            // these changes.
            return CommitResult::Damaged;
        }
        Trouble(fault == Fault::Busy ? LogType::Warning : LogType::Error,
                fmt::format("cannot save the stored preferences {} ({}); keeping the changes in memory and "
                            "trying again",
                            file_.string(), out.why));
        return CommitResult::Failed;
    };
    // IMMEDIATE takes the write lock now, so another writer shows up here, before any row is
    // changed.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    if (deleteAll && (rc = sqlite3_exec(db_, "DELETE FROM prefs;", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    Statement put(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3);");
    Statement del(db_, "DELETE FROM prefs WHERE key = ?1;");
    if (put.rc != SQLITE_OK) return fail(put.rc);
    if (del.rc != SQLITE_OK) return fail(del.rc);
    for (const auto& [key, value] : changes) {
        // With {"a": 5, "b": nullopt}, "a" goes through put as kind 0 and value 5, and "b" through
        // del.
        sqlite3_stmt* s = value ? put.s : del.s;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            if (const int* i = std::get_if<int>(&*value)) {
                sqlite3_bind_int(s, 2, kInt);
                sqlite3_bind_int64(s, 3, *i);
            } else if (const float* f = std::get_if<float>(&*value)) {
                sqlite3_bind_int(s, 2, kFloat);
                // A float widens to double exactly, so a stored 0.1f reads back as the same 0.1f.
                sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                const auto& str = std::get<std::string>(*value);
                sqlite3_bind_int(s, 2, kString);
                sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
            }
        }
        if ((rc = sqlite3_step(s)) != SQLITE_DONE) return fail(rc);
    }
    // A failed COMMIT can leave the transaction open; fail rolls it back so that the next BEGIN
    // works.
    if ((rc = sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
    Cleared(fmt::format("the stored preferences {} are saved again", file_.string()));
    return CommitResult::Ok;
}

}  // namespace engine
