#include "engine/storage/PlayerPrefs.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefsSystem.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine {
namespace {

constexpr const char* kFileName = "PlayerPrefs.sqlite";

struct Store {
    explicit Store(std::filesystem::path file) : db(std::move(file)) {}
    PrefsDatabase db;
    std::map<std::string, PrefValue> values;
    std::map<std::string, std::optional<PrefValue>> pending;
    bool deleteAll = false;
    bool loaded = false;  // false while the file is locked by another program
};

std::unique_ptr<Store>& Instance() {
    static std::unique_ptr<Store> s;
    return s;
}

// Reads the file in beneath the writes made before it could be read.
bool Load(Store& s) {
    auto stored = s.db.Load();
    if (!stored) return false;
    if (!s.deleteAll)
        for (auto& [key, value] : *stored)
            if (!s.pending.count(key)) s.values.emplace(key, std::move(value));
    s.loaded = true;
    return true;
}

Store& Get() {
    auto& s = Instance();
    if (!s) {
        s = std::make_unique<Store>(Paths::UserDataDir() / kFileName);
        // A locked file is read again at the end of each frame.
        if (!Load(*s)) Runtime::Get().GetSystem<PlayerPrefsSystem>();
    }
    return *s;
}

void Commit(Store& s) {
    if (!s.loaded && !Load(s)) return;
    if (s.pending.empty() && !s.deleteAll) return;
    auto result = s.db.Commit(s.pending, s.deleteAll);
    if (result == PrefsDatabase::CommitResult::Damaged) {
        // The file went bad under us and was replaced: write everything we hold.
        std::map<std::string, std::optional<PrefValue>> all;
        for (auto& [k, v] : s.values) all.emplace(k, v);
        result = s.db.Commit(all, true);
    }
    if (result == PrefsDatabase::CommitResult::Ok || !s.db.writable()) {
        // Without a writable file there is nothing to retry into.
        s.pending.clear();
        s.deleteAll = false;
    }
}

void Write(const std::string& key, PrefValue v) {
    Store& s = Get();
    // The file already holds this value: nothing to commit.
    if (s.loaded && !s.deleteAll && !s.pending.count(key)) {
        const auto it = s.values.find(key);
        if (it != s.values.end() && it->second == v) return;
    }
    s.values[key] = v;
    s.pending[key] = std::move(v);
    Runtime::Get().GetSystem<PlayerPrefsSystem>();
}

template <class T>
T Read(const std::string& key, const T& fallback) {
    Store& s = Get();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Write(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Read(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Write(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Read(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Get().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Get();
    // Before the file is read, the key may still be in it.
    if (!s.values.erase(key) && !s.pending.count(key) && s.loaded) return;
    s.pending[key] = std::nullopt;
    Runtime::Get().GetSystem<PlayerPrefsSystem>();
}

void PlayerPrefs::DeleteAll() {
    Store& s = Get();
    s.values.clear();
    s.pending.clear();
    s.deleteAll = true;
    Runtime::Get().GetSystem<PlayerPrefsSystem>();
}

void PlayerPrefs::Save() {
    Commit(Get());
}

std::filesystem::path PlayerPrefs::FilePath() {
    return Get().db.file();
}

void PlayerPrefs::Close() {
    auto& s = Instance();
    if (!s) return;
    Commit(*s);
    if (!s->pending.empty() || s->deleteAll)
        Log::Errorf("{} changes to the stored preferences {} could not be saved before closing",
                    s->pending.size() + (s->deleteAll ? 1 : 0), s->db.file().string());
    s.reset();
}

void PlayerPrefsSystem::OnFrameEnd() {
    if (Instance()) Commit(*Instance());
}

}  // namespace engine
