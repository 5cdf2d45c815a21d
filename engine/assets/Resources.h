#pragma once
// Assets by path under assets/, without extension ("textures/knife"), loaded
// once and cached. Kinds: Texture (.png/.jpg), Sprite (a whole texture, or a
// .sprite.json beside it), Material (.material.json), Prefab (.json),
// TextAsset (.txt/.json/.csv/.bytes/.xml), SpriteAtlas (the sprites of a
// sheet, as LoadSprites reads them), and any kind a module registers
// with AssetLoaders (audio clips).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Sprite;

class ResourceRequest {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    // Called once when loading ends (with null when it failed).
    std::function<void(const std::shared_ptr<Asset>&)> completed;

private:
    friend class Resources;
    friend class ResourceLoadSystem;
    std::string typeName, path;
    bool done_ = false;
    std::shared_ptr<Asset> asset_;
};

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(T::kAssetType, path));
    }
    // Null and an error line when nothing loads at that path.
    static std::shared_ptr<Asset> Load(const std::string& typeName, const std::string& path);
    // Completes at the start of the next frame.
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
        return LoadAsync(T::kAssetType, path);
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& typeName, const std::string& path);
    // Every sprite of a sheet: the "sprites" list of the path's .sprite.json
    // (each with its name, rect and pivot), else the path's one sprite. Empty
    // when nothing loads.
    static std::vector<std::shared_ptr<Sprite>> LoadSprites(const std::string& path);
    // Finds the file for a path and candidate extensions; empty if none.
    static std::string ResolveFile(const std::string& path, std::initializer_list<const char*> extensions);
    static void UnloadUnusedAssets();
    static void ClearCache();
    // Registers the built-in loaders (idempotent; Load calls it).
    static void RegisterBuiltInLoaders();
};

}  // namespace engine
