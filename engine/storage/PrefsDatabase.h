#pragma once
// The SQLite file behind PlayerPrefs: one table of typed values, WAL
// journal, commits in batches. A damaged or unreadable file is moved aside
// ("<name>.corrupt") and replaced by an empty one.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefsDatabase {
public:
    // Opens (or creates) the file and reads every value into `values`.
    // Never fails: a file that cannot be used is logged and replaced, and
    // when no file works the store is empty and writes are logged as lost.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file,
                                               std::map<std::string, PrefValue>& values);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    enum class CommitResult { Ok, Failed, Damaged };
    // Writes `changes` (nullopt deletes the key) in one transaction, after
    // deleting every row when `deleteAll`.
    CommitResult Commit(const std::map<std::string, std::optional<PrefValue>>& changes, bool deleteAll);
    // Moves the damaged file aside and starts an empty one in its place.
    void Replace(const std::string& reason);

    const std::filesystem::path& file() const { return file_; }
    bool usable() const { return db_ != nullptr; }

private:
    explicit PrefsDatabase(std::filesystem::path file) : file_(std::move(file)) {}
    // Opens and prepares the schema; empty string on success, else the reason.
    std::string TryOpen();
    std::string ReadAll(std::map<std::string, PrefValue>& values);
    void Close();
    void MoveAside();

    std::filesystem::path file_;
    ::sqlite3* db_ = nullptr;
};

}  // namespace engine
