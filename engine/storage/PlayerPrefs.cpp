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
    std::unique_ptr<PrefsDatabase> db;
    std::map<std::string, PrefValue> values;
    std::map<std::string, std::optional<PrefValue>> pending;
    bool deleteAll = false;
};

std::unique_ptr<Store>& Instance() {
    static std::unique_ptr<Store> s;
    return s;
}

Store& Get() {
    auto& s = Instance();
    if (!s) {
        s = std::make_unique<Store>();
        s->db = PrefsDatabase::Open(Paths::UserDataDir() / kFileName, s->values);
    }
    return *s;
}

void Commit(Store& s) {
    if (s.pending.empty() && !s.deleteAll) return;
    auto result = s.db->Commit(s.pending, s.deleteAll);
    if (result == PrefsDatabase::CommitResult::Damaged) {
        // The file went bad under us: start a new one with everything we hold.
        s.db->Replace("write failed");
        std::map<std::string, std::optional<PrefValue>> all;
        for (auto& [k, v] : s.values) all.emplace(k, v);
        result = s.db->Commit(all, true);
    }
    if (result == PrefsDatabase::CommitResult::Ok || !s.db->usable()) {
        // Without a usable file there is nothing to retry into.
        s.pending.clear();
        s.deleteAll = false;
    }
}

void Write(const std::string& key, PrefValue v) {
    Store& s = Get();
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
    if (!s.values.erase(key) && !s.pending.count(key)) return;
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
    return Get().db->file();
}

void PlayerPrefs::Close() {
    auto& s = Instance();
    if (!s) return;
    Commit(*s);
    s.reset();
}

void PlayerPrefsSystem::OnFrameEnd() {
    if (Instance()) Commit(*Instance());
}

}  // namespace engine
