#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_CANTOPEN || rc == SQLITE_PERM ||
           rc == SQLITE_READONLY || rc == SQLITE_IOERR || rc == SQLITE_AUTH;
}

// One prepared statement, finalized on scope exit.
struct Statement {
    sqlite3_stmt* s = nullptr;
    int rc = SQLITE_OK;
    Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
};

std::string Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return {};
    std::string msg = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return msg.empty() ? "error " + std::to_string(rc) : msg;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file,
                                                   std::map<std::string, PrefValue>& values) {
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(file));
    values.clear();
    std::string why = db->TryOpen();
    if (why.empty()) why = db->ReadAll(values);
    if (!why.empty()) {
        values.clear();
        db->Replace(why);
    }
    return db;
}

PrefsDatabase::~PrefsDatabase() {
    Close();
}

void PrefsDatabase::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::string PrefsDatabase::TryOpen() {
    Close();
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(file_.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return msg;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, 2000);
    for (const char* sql : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=FULL;",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                            "kind INTEGER NOT NULL, value);"}) {
        if (std::string err = Exec(db_, sql); !err.empty()) {
            Close();
            return err;
        }
    }
    Statement check(db_, "PRAGMA quick_check;");
    if (check.rc != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db_);
        Close();
        return msg;
    }
    if (sqlite3_step(check.s) != SQLITE_ROW) return sqlite3_errmsg(db_);
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
    if (!first || std::string(first) != "ok")
        return std::string("integrity check: ") + (first ? first : "no answer");
    return {};
}

std::string PrefsDatabase::ReadAll(std::map<std::string, PrefValue>& values) {
    Statement q(db_, "SELECT key, kind, value FROM prefs;");
    if (q.rc != SQLITE_OK) return sqlite3_errmsg(db_);
    int rc;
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
    if (rc != SQLITE_DONE) return sqlite3_errmsg(db_);
    return {};
}

void PrefsDatabase::MoveAside() {
    std::error_code ec;
    const std::string base = file_.string();
    if (std::filesystem::exists(file_, ec)) {
        std::filesystem::rename(file_, base + ".corrupt", ec);
        if (ec) {
            Log::Errorf("cannot move the stored preferences {} aside: {}; removing it", base, ec.message());
            std::filesystem::remove(file_, ec);
        }
    }
    for (const char* side : {"-wal", "-shm"}) {
        const std::filesystem::path p = base + side;
        if (!std::filesystem::exists(p, ec)) continue;
        std::filesystem::rename(p, base + ".corrupt" + side, ec);
        if (ec) std::filesystem::remove(p, ec);
    }
}

void PrefsDatabase::Replace(const std::string& reason) {
    Close();
    Log::Errorf(
        "stored preferences {} are damaged or unreadable ({}); moved aside to {}.corrupt and started afresh",
        file_.string(), reason, file_.string());
    MoveAside();
    if (std::string why = TryOpen(); !why.empty()) {
        Close();
        Log::Errorf("cannot create the stored preferences {} ({}); preferences are kept in memory only",
                    file_.string(), why);
    }
}

PrefsDatabase::CommitResult PrefsDatabase::Commit(
    const std::map<std::string, std::optional<PrefValue>>& changes, bool deleteAll) {
    if (!db_) return CommitResult::Failed;
    auto fail = [&](int rc) {
        Log::Errorf("cannot save the stored preferences {}: {}", file_.string(), sqlite3_errmsg(db_));
        sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
        return IsDamage(rc) ? CommitResult::Damaged : CommitResult::Failed;
    };
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    if (deleteAll && (rc = sqlite3_exec(db_, "DELETE FROM prefs;", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    Statement put(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3);");
    Statement del(db_, "DELETE FROM prefs WHERE key = ?1;");
    if (put.rc != SQLITE_OK) return fail(put.rc);
    if (del.rc != SQLITE_OK) return fail(del.rc);
    for (const auto& [key, value] : changes) {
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
                sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                const auto& str = std::get<std::string>(*value);
                sqlite3_bind_int(s, 2, kString);
                sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
            }
        }
        if ((rc = sqlite3_step(s)) != SQLITE_DONE) return fail(rc);
    }
    if ((rc = sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
    return CommitResult::Ok;
}

}  // namespace engine
