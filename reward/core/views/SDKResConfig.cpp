#include "reward/core/views/SDKResConfig.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Torvik::Bramble::RvSDK {
namespace {

template <class Scene>
std::shared_ptr<UIConfigAsset<Scene>>& Held() {
    static std::shared_ptr<UIConfigAsset<Scene>> held;
    return held;
}

void ResetHeld() {
    Held<SceneType>().reset();
    Held<SceneCommonType>().reset();
    Held<ExtendsSceneType>().reset();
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
std::shared_ptr<UIConfigAsset<Scene>> HeldOrLoad(const char* path, bool logMissing) {
    auto& held = Held<Scene>();
    if (!held) held = LoadUIConfigAsset<Scene>(path, logMissing);
    return held;
}

}  // namespace

template <class Scene>
std::shared_ptr<UIConfigAsset<Scene>> LoadUIConfigAsset(const std::string& path, bool logMissing) {
    if (!logMissing && engine::Resources::ResolveFile(path, {".json"}).empty()) return nullptr;
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Errorf("view settings: no asset at '{}'", path);
        return nullptr;
    }
    const auto doc = nlohmann::json::parse(text->text(), nullptr, false);
    if (!doc.is_object() || !doc.contains("uiConfig") || !doc["uiConfig"].is_array()) {
        engine::Log::Errorf("view settings: '{}' has no 'uiConfig' list", path);
        return nullptr;
    }
    auto asset = std::make_shared<UIConfigAsset<Scene>>();
    for (const auto& row : doc["uiConfig"]) {
        UIConfigOf<Scene> c;
        if (!ReadEntry(row, c)) {
            engine::Log::Errorf("view settings: '{}' has a malformed entry {}", path, row.dump());
            continue;
        }
        asset->uiConfig.push_back(std::move(c));
    }
    return asset;
}

template std::shared_ptr<UIConfigAsset<SceneType>> LoadUIConfigAsset(const std::string&, bool);
template std::shared_ptr<UIConfigAsset<SceneCommonType>> LoadUIConfigAsset(const std::string&, bool);
template std::shared_ptr<UIConfigAsset<ExtendsSceneType>> LoadUIConfigAsset(const std::string&, bool);

std::shared_ptr<UIConfigAsset<SceneType>> SDKResConfig::Instance() {
    return HeldOrLoad<SceneType>(kPath, true);
}

std::shared_ptr<UIConfigAsset<SceneCommonType>> SDKCommonResConfig::Instance() {
    return HeldOrLoad<SceneCommonType>(kPath, false);
}

std::shared_ptr<UIConfigAsset<ExtendsSceneType>> SDKExtendsResConfig::Instance() {
    return HeldOrLoad<ExtendsSceneType>(kPath, true);
}

}  // namespace Torvik::Bramble::RvSDK
