/*
 * Turns a type name and an asset path into a shared object, with a loader function for each
 * built-in kind. Load looks in the cache first and on a miss goes through AssetLoaders; a loader
 * finds the file, reads it and may call Load again, as sprites and materials do for their
 * textures. A loader fails by returning null, which Load logs and does not cache. LoadAsync queues
 * a request that ResourceLoadSystem completes through the same Load.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/AssetLoaders.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Files.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Keyed by type name, then path, so a texture and a sprite can share one path.
std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>>& Cache() {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>> c;
    return c;
}

// Parses the file afresh on each call and logs a failure. Valid JSON may still be a list or a
// number, hence the callers' is_object tests before they look up keys.
std::shared_ptr<nlohmann::json> ReadJson(const std::string& file) {
    auto j = std::make_shared<nlohmann::json>();
    if (!ReadJsonFile(file, *j)) {
        Log::Errorf("{} is missing or not valid JSON", file);
        return nullptr;
    }
    return j;
}

std::shared_ptr<Asset> LoadTexture(const std::string& path) {
    const std::string file = Resources::ResolveFile(path, {".png", ".jpg", ".jpeg", ".bmp"});
    if (file.empty()) return nullptr;
    return Texture::LoadFromFile(file);
}

std::shared_ptr<Asset> LoadSprite(const std::string& path) {
    // A sidecar gives the texture rect, pivot and pixels per unit.
    const std::string side = Resources::ResolveFile(path, {".sprite.json"});
    // Without a usable sidecar this stays an empty object, and the lookups below take their
    // defaults: the texture at the same path, its full size, a centred pivot and 100 pixels per
    // unit.
    nlohmann::json settings = nlohmann::json::object();
    if (!side.empty()) {
        auto j = ReadJson(side);
        if (j && j->is_object()) settings = *j;
    }
    auto texture = Resources::Load<Texture>(settings.value("texture", path));
    if (!texture) return nullptr;
    Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    Vector2 pivot{0.5f, 0.5f};
    float ppu = 100.0f;
    if (settings.contains("rect") && !json_values::Read(settings["rect"], rect))
        Log::Warningf("sprite {}: bad rect", path);
    if (settings.contains("pivot") && !json_values::Read(settings["pivot"], pivot))
        Log::Warningf("sprite {}: bad pivot", path);
    if (settings.contains("pixelsPerUnit") && !json_values::Read(settings["pixelsPerUnit"], ppu))
        Log::Warningf("sprite {}: bad pixelsPerUnit", path);
    Vector4 border{0.0f};
    if (settings.contains("border") && !json_values::Read(settings["border"], border))
        Log::Warningf("sprite {}: bad border", path);
    auto sprite = Sprite::Create(texture, rect, pivot, ppu);
    if (sprite) sprite->border = border;
    return sprite;
}

}  // namespace

// Makes a sheet's sprites anew on each call, over one cached texture; loading the path as a
// SpriteAtlas caches the list too. Without a "sprites" key it falls back to Load, which caches its
// one sprite.
std::vector<std::shared_ptr<Sprite>> Resources::LoadSprites(const std::string& path) {
    const std::string side = ResolveFile(path, {".sprite.json"});
    std::shared_ptr<nlohmann::json> settings;
    if (!side.empty()) settings = ReadJson(side);
    if (!settings || !settings->is_object() || !settings->contains("sprites")) {
        auto one = Load<Sprite>(path);
        return one ? std::vector<std::shared_ptr<Sprite>>{one} : std::vector<std::shared_ptr<Sprite>>{};
    }
    auto texture = Load<Texture>(settings->value("texture", path));
    const nlohmann::json& list = (*settings)["sprites"];
    if (!texture || !list.is_array()) {
        Log::Warningf("sprite sheet {}: no texture or no list of sprites", path);
        return {};
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const nlohmann::json& entry : list) {
        Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        std::string name;
        // is_object must come first, since value() throws on anything but an object. A missing
        // name or rect reaches Read as a JSON null; a missing pivot stays at the centre.
        if (!entry.is_object() || !json_values::Read(entry.value("name", nlohmann::json()), name) ||
            !json_values::Read(entry.value("rect", nlohmann::json()), rect) ||
            (entry.contains("pivot") && !json_values::Read(entry["pivot"], pivot))) {
            Log::Warningf("sprite sheet {}: a bad entry is skipped", path);
            continue;
        }
        auto sprite = Sprite::Create(texture, rect, pivot, settings->value("pixelsPerUnit", 100.0f));
        sprite->SetName(name);
        sprites.push_back(sprite);
    }
    return sprites;
}

namespace {

std::shared_ptr<Asset> LoadMaterial(const std::string& path) {
    const std::string file = Resources::ResolveFile(path, {".material.json"});
    if (file.empty()) return nullptr;
    auto j = ReadJson(file);
    if (!j || !j->is_object()) return nullptr;
    auto m = std::make_shared<Material>(j->value("shader", std::string("Sprites/Default")));
    if (j->contains("color") && !json_values::Read((*j)["color"], m->color))
        Log::Warningf("material {}: bad color", path);
    // If the texture fails to load, the material is still returned, without one.
    if (j->contains("mainTexture") && (*j)["mainTexture"].is_string())
        m->mainTexture = Resources::Load<Texture>((*j)["mainTexture"].get<std::string>());
    return m;
}

std::shared_ptr<Asset> LoadMesh(const std::string& path) {
    const std::string file = Resources::ResolveFile(path, {".mesh.json"});
    if (file.empty()) return nullptr;
    auto j = ReadJson(file);
    if (!j || !j->is_object()) return nullptr;
    auto m = std::make_shared<Mesh>();
    // Missing vertices or triangles are read as empty lists, uv and colors may be absent, and
    // after a failed read the ok && tests skip the rest.
    bool ok = json_values::Read(j->value("vertices", nlohmann::json::array()), m->vertices);
    if (j->contains("uv")) ok = ok && json_values::Read((*j)["uv"], m->uv);
    if (j->contains("colors")) ok = ok && json_values::Read((*j)["colors"], m->colors);
    std::vector<int> tris;
    ok = ok && json_values::Read(j->value("triangles", nlohmann::json::array()), tris);
    if (!ok) {
        Log::Errorf("mesh {}: vertices, uv, colors and triangles must be lists of numbers", path);
        return nullptr;
    }
    m->triangles.assign(tris.begin(), tris.end());
    if (!m->Validate()) return nullptr;
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Asset> LoadPrefab(const std::string& path) {
    const std::string file = Resources::ResolveFile(path, {".json", ".prefab.json"});
    if (file.empty()) return nullptr;
    auto j = ReadJson(file);
    if (!j || !j->is_object()) return nullptr;
    return std::make_shared<Prefab>(std::move(*j));
}

std::shared_ptr<Asset> LoadText(const std::string& path) {
    const std::string file = Resources::ResolveFile(path, {".txt", ".json", ".csv", ".bytes", ".xml"});
    if (file.empty()) return nullptr;
    std::string text;
    if (!ReadFile(file, text)) return nullptr;
    return std::make_shared<TextAsset>(std::move(text));
}

}  // namespace

// Completes asynchronous loads at the start of the next frame.
class ResourceLoadSystem : public EngineSystem {
public:
    std::vector<std::shared_ptr<ResourceRequest>> pending;
    void OnFrameStart() override {
        // The batch is taken out first because a completed callback may call LoadAsync, which
        // pushes to pending; that request then waits a frame instead of growing the list being
        // walked.
        auto batch = std::move(pending);
        pending.clear();
        for (auto& r : batch) {
            r->asset_ = Resources::Load(r->typeName, r->path);
            // Set before the callback, so that a callback looking at the request finds it
            // finished, with a null asset on failure.
            r->done_ = true;
            if (r->completed) r->completed(r->asset_);
        }
    }
};

GameObject* Prefab::Instantiate(Transform* parent) const {
    auto roots = ObjectSerializer::Load(doc_, parent);
    if (roots.empty()) {
        Log::Errorf("prefab \"{}\" made no object", path());
        return nullptr;
    }
    return roots.front();
}

void Resources::RegisterBuiltInLoaders() {
    static bool done = false;
    if (done) return;
    done = true;
    AssetLoaders::Register(Texture::kAssetType, LoadTexture);
    AssetLoaders::Register(Sprite::kAssetType, LoadSprite);
    AssetLoaders::Register(Material::kAssetType, LoadMaterial);
    AssetLoaders::Register(Prefab::kAssetType, LoadPrefab);
    AssetLoaders::Register(Mesh::kAssetType, LoadMesh);
    AssetLoaders::Register(TextAsset::kAssetType, LoadText);
    AssetLoaders::Register(SpriteAtlas::kAssetType, [](const std::string& path) -> std::shared_ptr<Asset> {
        auto sprites = LoadSprites(path);
        // An empty list counts as a failed load, so no empty atlas gets cached.
        if (sprites.empty()) return nullptr;
        return std::make_shared<SpriteAtlas>(std::move(sprites));
    });
    AssetLoaders::SetCache([](const std::string& t, const std::string& p) { return Resources::Load(t, p); });
}

std::string Resources::ResolveFile(const std::string& path, std::initializer_list<const char*> extensions) {
    namespace fs = std::filesystem;
    // Any ".." is refused, even within a name such as "a..b". An empty path gives an empty result
    // with no error line.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') {
        if (!path.empty()) Log::Errorf("asset path \"{}\" must stay inside the assets folder", path);
        return {};
    }
    const fs::path root = Paths::AssetsRoot();
    std::error_code ec;
    // The path as written goes first, so "textures/knife.png" works as well as "textures/knife".
    // After that the order of extensions decides: for a texture, knife.png wins over knife.jpg.
    if (fs::is_regular_file(root / path, ec)) return (root / path).string();
    for (const char* ext : extensions) {
        const fs::path p = root / (path + ext);
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// The key is the path as written, so "knife" and "knife.png" give two separate assets. A failure
// is not stored: the next call tries the file and logs again.
std::shared_ptr<Asset> Resources::Load(const std::string& typeName, const std::string& path) {
    RegisterBuiltInLoaders();
    auto key = std::make_pair(typeName, path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto asset = AssetLoaders::LoadUncached(typeName, path);
    if (!asset) {
        Log::Errorf("no {} at \"{}\"", typeName, path);
        return nullptr;
    }
    asset->SetPath(path);
    // A name set by the loader is kept; otherwise "textures/knife" is named "knife".
    if (asset->name().empty()) asset->SetName(std::filesystem::path(path).filename().string());
    cache[key] = asset;
    return asset;
}

// Nothing loads here, even for a cached path, so the caller can set completed on the returned
// request before the next frame starts.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& typeName, const std::string& path) {
    auto r = std::make_shared<ResourceRequest>();
    r->typeName = typeName;
    r->path = path;
    Runtime::Get().GetSystem<ResourceLoadSystem>().pending.push_back(r);
    return r;
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means the cache is the last holder. A sprite held by a cached atlas counts
    // more, so if the pass reaches it before the atlas is erased, it stays until a later call.
    std::erase_if(Cache(), [](auto& kv) { return kv.second.use_count() == 1; });
}

void Resources::ClearCache() {
    // Assets held elsewhere live on, but a later Load of the same path builds a second object.
    Cache().clear();
}

}  // namespace engine
