#include "framework/core/resources/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/AssetLoaders.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextTools.h"
#include "engine/render/Texture.h"

namespace Corvane {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string KindOfFile(const std::string& file) {
    const std::string f = engine::ToLower(file);
    if (EndsWith(f, ".material.json")) return "Material";
    if (EndsWith(f, ".mesh.json")) return "Mesh";
    if (EndsWith(f, ".json")) return "Prefab";
    for (const char* e : {".png", ".jpg", ".jpeg", ".bmp"})
        if (EndsWith(f, e)) return "Texture";
    for (const char* e : {".txt", ".csv", ".bytes", ".xml"})
        if (EndsWith(f, e)) return "TextAsset";
    for (const char* e : {".wav", ".ogg", ".mp3"})
        if (EndsWith(f, e)) return "AudioClip";
    return "";
}

// Completes bundle and bundle-asset requests at the start of the next frame.
class AssetBundleLoadSystem : public engine::EngineSystem {
public:
    std::vector<std::shared_ptr<AssetBundleCreateRequest>> bundles;
    std::vector<std::shared_ptr<AssetBundleRequest>> assets;

    void OnFrameStart() override {
        auto b = std::move(bundles);
        bundles.clear();
        for (auto& r : b) {
            r->assetBundle = r->ready ? r->ready : AssetBundle::LoadFromFile(r->folder);
            r->done = true;
            if (r->completed) r->completed(*r);
        }
        auto a = std::move(assets);
        assets.clear();
        for (auto& r : a) {
            r->asset = r->bundle ? r->bundle->LoadAsset(r->typeName, r->assetName) : nullptr;
            r->done = true;
            if (r->completed) r->completed(*r);
        }
    }
};

// A downloaded file lies outside the assets folder: texts and textures are
// read from it directly.
std::shared_ptr<engine::Asset> LoadDownloaded(const std::string& kind, const std::string& file) {
    if (kind == engine::TextAsset::kAssetType) {
        std::string bytes;
        if (!engine::ReadFile(file, bytes)) return nullptr;
        return std::make_shared<engine::TextAsset>(std::move(bytes));
    }
    if (kind == engine::Texture::kAssetType) return engine::Texture::LoadFromFile(file);
    return nullptr;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& folder) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(engine::Paths::AssetsRoot(), ec);
    const fs::path dir = fs::weakly_canonical(fs::path(folder), ec);
    const fs::path rel = dir.lexically_relative(root);
    if (folder.empty() || rel.empty() || *rel.begin() == "..") {
        engine::Log::Errorf("asset bundle folder \"{}\" is not inside the assets folder", folder);
        return nullptr;
    }
    std::ifstream in(dir / "catalogue.json", std::ios::binary);
    if (!in) {
        engine::Log::Errorf("asset bundle \"{}\" has no catalogue.json", folder);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.value("assets", nlohmann::json()).is_object()) {
        engine::Log::Errorf("asset bundle \"{}\": catalogue.json must be an object with an \"assets\" object",
                            folder);
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->folder_ = folder;
    bundle->relative_ = rel.generic_string();
    const auto& name = doc.value("name", nlohmann::json());
    bundle->name_ = name.is_string() ? name.get<std::string>() : dir.filename().string();
    for (const auto& [assetName, value] : doc["assets"].items()) {
        Entry entry;
        if (value.is_string()) {
            entry.file = value.get<std::string>();
        } else if (value.is_object() && value.value("file", nlohmann::json()).is_string()) {
            entry.file = value["file"].get<std::string>();
            const auto& type = value.value("type", nlohmann::json());
            if (type.is_string()) entry.type = type.get<std::string>();
        }
        if (entry.file.empty() || entry.file.find("..") != std::string::npos || entry.file.front() == '/') {
            engine::Log::Errorf("asset bundle \"{}\": the file of \"{}\" must be a path inside the bundle",
                                folder, assetName);
            continue;
        }
        if (entry.type.empty()) entry.type = KindOfFile(entry.file);
        bundle->files_[engine::ToLower(assetName)] = std::move(entry);
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromDownloadedFile(const std::filesystem::path& file,
                                                                 const std::string& assetName) {
    std::error_code ec;
    if (assetName.empty() || !fs::is_regular_file(file, ec)) {
        engine::Log::Errorf("downloaded file \"{}\" cannot be opened as an asset bundle", file.string());
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->folder_ = file.parent_path().string();
    bundle->name_ = engine::ToLower(assetName);
    bundle->files_[engine::ToLower(assetName)] = Entry{file.string(), KindOfFile(file.string()), true};
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& folder) {
    auto r = std::make_shared<AssetBundleCreateRequest>();
    r->folder = folder;
    engine::Runtime::Get().GetSystem<AssetBundleLoadSystem>().bundles.push_back(r);
    return r;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::Completed(std::shared_ptr<AssetBundle> bundle) {
    auto r = std::make_shared<AssetBundleCreateRequest>();
    r->folder = bundle ? bundle->folder_ : std::string();
    r->ready = std::move(bundle);
    engine::Runtime::Get().GetSystem<AssetBundleLoadSystem>().bundles.push_back(r);
    return r;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [n, f] : files_) names.push_back(n);
    return names;
}

bool AssetBundle::Contains(const std::string& assetName) const {
    return files_.contains(engine::ToLower(assetName));
}

std::shared_ptr<engine::Asset> AssetBundle::LoadAsset(const std::string& typeName,
                                                      const std::string& assetName) {
    if (unloaded_) {
        engine::Log::Errorf("asset bundle \"{}\" was unloaded; \"{}\" cannot be loaded from it", name_,
                            assetName);
        return nullptr;
    }
    auto it = files_.find(engine::ToLower(assetName));
    if (it == files_.end()) {
        engine::Log::Errorf("asset bundle \"{}\" has no asset \"{}\"", name_, assetName);
        return nullptr;
    }
    engine::Resources::RegisterBuiltInLoaders();
    const std::string path = it->second.downloaded ? it->second.file : relative_ + "/" + it->second.file;
    const std::string kind = typeName == "Any" ? it->second.type : typeName;
    std::shared_ptr<engine::Asset> asset;
    if (it->second.downloaded)
        asset = LoadDownloaded(kind, path);
    else if (!kind.empty())
        asset = engine::AssetLoaders::LoadUncached(kind, path);
    if (!asset) {
        engine::Log::Errorf("asset bundle \"{}\": no {} in {}", name_, kind.empty() ? "known kind" : kind,
                            path);
        return nullptr;
    }
    if (asset->name().empty()) asset->SetName(fs::path(it->second.file).stem().string());
    return asset;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& typeName,
                                                                const std::string& assetName) {
    auto r = std::make_shared<AssetBundleRequest>();
    r->bundle = shared_from_this();
    r->typeName = typeName;
    r->assetName = assetName;
    engine::Runtime::Get().GetSystem<AssetBundleLoadSystem>().assets.push_back(r);
    return r;
}

void AssetBundle::Unload() {
    unloaded_ = true;
    files_.clear();
}

}  // namespace Corvane
