#include "reward/core/services/SDKResConfig.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/web/RecordReader.h"

namespace Torvik::Bramble::RvSDK {
namespace {

template <class Scene>
std::shared_ptr<UIConfigAsset<Scene>>& Held() {
    static std::shared_ptr<UIConfigAsset<Scene>> held;
    return held;
}

std::shared_ptr<SDKResConfig>& HeldSDK() {
    static std::shared_ptr<SDKResConfig> held;
    return held;
}

std::shared_ptr<SDKExtendsResConfig>& HeldExtends() {
    static std::shared_ptr<SDKExtendsResConfig> held;
    return held;
}

void ResetHeld() {
    HeldSDK().reset();
    HeldExtends().reset();
    Held<SceneType>().reset();
    Held<SceneCommonType>().reset();
}

const bool registered = engine::Runtime::AddResetHook(&ResetHeld);

template <class Scene>
bool ReadEntry(const nlohmann::json& row, UIConfigOf<Scene>& c) {
    if (!row.is_object() || !row.contains("type") || !row["type"].is_number_integer()) return false;
    c.type = static_cast<Scene>(row["type"].get<int>());
    if (row.contains("view")) {
        if (!row["view"].is_string()) return false;
        c.view = row["view"].get<std::string>();
    }
    if (row.contains("sortingLayer")) {
        if (!row["sortingLayer"].is_string()) return false;
        c.sortingLayer = row["sortingLayer"].get<std::string>();
    }
    if (row.contains("sortingOrder")) {
        if (!row["sortingOrder"].is_number_integer()) return false;
        c.sortingOrder = row["sortingOrder"].get<std::int32_t>();
    }
    return true;
}

template <class Scene>
bool ReadUIConfig(const nlohmann::json& doc, const std::string& path, UIConfigAsset<Scene>& asset) {
    if (!doc.is_object() || !doc.contains("uiConfig") || !doc["uiConfig"].is_array()) {
        engine::Log::Errorf("view settings: '{}' has no 'uiConfig' list", path);
        return false;
    }
    for (const auto& row : doc["uiConfig"]) {
        UIConfigOf<Scene> c;
        if (!ReadEntry(row, c)) {
            engine::Log::Errorf("view settings: '{}' has a malformed entry {}", path, row.dump());
            continue;
        }
        asset.uiConfig.push_back(std::move(c));
    }
    return true;
}

// The sounds of `doc`; a missing list is an error line and no sounds.
void ReadAudioConfig(const nlohmann::json& doc, const std::string& path, std::vector<SDKAudioConfig>& list) {
    if (!doc.contains("audioConfig") || !doc["audioConfig"].is_array()) {
        engine::Log::Errorf("view settings: '{}' has no 'audioConfig' list", path);
        return;
    }
    for (const auto& row : doc["audioConfig"]) {
        const bool ok = row.is_object() && row.value("name", nlohmann::json()).is_number_integer() &&
                        row.value("clip", nlohmann::json()).is_string() &&
                        (!row.contains("format") || row["format"].is_number_integer());
        if (!ok) {
            engine::Log::Errorf("view settings: '{}' has a malformed sound {}", path, row.dump());
            continue;
        }
        SDKAudioConfig c;
        c.name = static_cast<SoundName>(row["name"].get<int>());
        c.format = static_cast<SoundType>(row.value("format", 0));
        c.clip = row["clip"].get<std::string>();
        list.push_back(std::move(c));
    }
}

// The invitation's share settings and per-country texts of `doc`; a missing
// or malformed part is an error line, the rest is kept.
void ReadShareTexts(const nlohmann::json& doc, const std::string& path, Platform::InviteShareTexts& texts) {
    if (!doc.contains("shareConfig"))
        engine::Log::Errorf("view settings: '{}' has no 'shareConfig'", path);
    else if (auto config = ReadRecord<Platform::ShareConfig>(doc["shareConfig"], path + ".shareConfig"))
        texts.shareConfig = std::move(*config);
    if (!doc.contains("ShareContents")) return;
    if (!doc["ShareContents"].is_array()) {
        engine::Log::Errorf("view settings: '{}' has a 'ShareContents' that is no list", path);
        return;
    }
    for (std::size_t i = 0; i < doc["ShareContents"].size(); ++i) {
        const std::string at = path + ".ShareContents[" + std::to_string(i) + "]";
        if (auto entry = ReadRecord<Platform::ShareContentEntry>(doc["ShareContents"][i], at))
            texts.ShareContents.push_back(std::move(*entry));
    }
}

std::optional<nlohmann::json> ReadDocument(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Errorf("view settings: no asset at '{}'", path);
        return std::nullopt;
    }
    return nlohmann::json::parse(text->text(), nullptr, false);
}

template <class Scene>
std::shared_ptr<UIConfigAsset<Scene>> HeldOrLoad(const char* path, bool logMissing) {
    auto& held = Held<Scene>();
    if (!held) held = LoadUIConfigAsset<Scene>(path, logMissing);
    return held;
}

// The asset held in `held`, else read from `path` (views, then `readMore`)
// and held; null when it does not read, and the next call tries again.
template <class Asset, class ReadMore>
std::shared_ptr<Asset> HeldOrRead(std::shared_ptr<Asset>& held, const char* path, ReadMore readMore) {
    if (held) return held;
    const auto doc = ReadDocument(path);
    if (!doc) return nullptr;
    auto asset = std::make_shared<Asset>();
    if (!ReadUIConfig(*doc, path, *asset)) return nullptr;
    readMore(*doc, *asset);
    held = std::move(asset);
    return held;
}

}  // namespace

template <class Scene>
std::shared_ptr<UIConfigAsset<Scene>> LoadUIConfigAsset(const std::string& path, bool logMissing) {
    if (!logMissing && engine::Resources::ResolveFile(path, {".json"}).empty()) return nullptr;
    const auto doc = ReadDocument(path);
    if (!doc) return nullptr;
    auto asset = std::make_shared<UIConfigAsset<Scene>>();
    if (!ReadUIConfig(*doc, path, *asset)) return nullptr;
    return asset;
}

template std::shared_ptr<UIConfigAsset<SceneType>> LoadUIConfigAsset(const std::string&, bool);
template std::shared_ptr<UIConfigAsset<SceneCommonType>> LoadUIConfigAsset(const std::string&, bool);
template std::shared_ptr<UIConfigAsset<ExtendsSceneType>> LoadUIConfigAsset(const std::string&, bool);

std::shared_ptr<SDKResConfig> SDKResConfig::Instance() {
    return HeldOrRead(HeldSDK(), kPath, [](const nlohmann::json& doc, SDKResConfig& asset) {
        ReadAudioConfig(doc, kPath, asset.audioConfig);
    });
}

std::shared_ptr<UIConfigAsset<SceneCommonType>> SDKCommonResConfig::Instance() {
    return HeldOrLoad<SceneCommonType>(kPath, false);
}

std::shared_ptr<SDKExtendsResConfig> SDKExtendsResConfig::Instance() {
    return HeldOrRead(HeldExtends(), kPath, [](const nlohmann::json& doc, SDKExtendsResConfig& asset) {
        ReadShareTexts(doc, kPath, asset);
    });
}

}  // namespace Torvik::Bramble::RvSDK
