#pragma once
// An asset bundle on disk: a folder (normally assets/bundles/<name>/) with
// its files and a catalogue, "catalogue.json":
//
//   {
//     "name": "ui",                                   // the bundle's name; the folder's name when absent
//     "assets": {                                     // asset name -> file inside the folder
//       "ui/shop.prefab": "Shop.json",
//       "ui/icon.png": "textures/icon.png",
//       "ui/notes.json": {"file": "notes.json", "type": "TextAsset"}
//     }
//   }
//
// Asset names are kept in lower case, as the resource manager looks them up.
// An entry's kind is what the loader asks for; loading "Any" kind takes the
// entry's "type", or the kind its file's extension names: .json Prefab,
// .material.json Material, .mesh.json Mesh, .png/.jpg Texture,
// .txt/.csv/.bytes/.xml TextAsset, .wav/.ogg/.mp3 AudioClip.
// The folder must lie inside the assets folder: its files load through the
// engine's asset loaders, uncached, so a bundle's assets live as long as
// whoever holds them.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Corvane {

class AssetBundle;

// A bundle being loaded; completes at the start of the next frame.
class AssetBundleCreateRequest {
public:
    bool isDone() const { return done; }
    // The loaded bundle; null when it failed.
    std::shared_ptr<AssetBundle> assetBundle;
    // Called once when the request completes.
    std::function<void(AssetBundleCreateRequest&)> completed;

    std::string folder;
    std::shared_ptr<AssetBundle> ready;  // known before the load (a bundle already held)
    bool done = false;
};

// An asset being loaded out of a bundle; completes at the start of the next frame.
class AssetBundleRequest {
public:
    bool isDone() const { return done; }
    std::shared_ptr<engine::Asset> asset;
    std::function<void(AssetBundleRequest&)> completed;

    std::shared_ptr<AssetBundle> bundle;
    std::string typeName, assetName;
    bool done = false;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Reads the folder's catalogue; null and an error line when it is missing or malformed.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& folder);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& folder);
    // A downloaded file opened as a bundle of its one asset, named
    // `assetName` (the bundle's name too). Its kind follows the file's
    // extension; texts and textures load from it. Null (logged) when the
    // file is missing.
    static std::shared_ptr<AssetBundle> LoadFromDownloadedFile(const std::filesystem::path& file,
                                                               const std::string& assetName);
    // A request that completes with a bundle already at hand.
    static std::shared_ptr<AssetBundleCreateRequest> Completed(std::shared_ptr<AssetBundle> bundle);

    const std::string& name() const { return name_; }
    const std::string& folder() const { return folder_; }
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& assetName) const;

    // The asset of that kind ("Prefab", "TextAsset", ..., or "Any") under
    // the name; null (logged) when the bundle has no such asset or it does
    // not load.
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& typeName, const std::string& assetName);
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(LoadAsset(T::kAssetType, assetName));
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& typeName,
                                                       const std::string& assetName);

    // Drops the bundle's own data; loaded assets stay with their holders.
    void Unload();
    bool isUnloaded() const { return unloaded_; }

private:
    std::string name_;
    std::string folder_;    // as given
    std::string relative_;  // the folder under the assets root
    struct Entry {
        std::string file;
        std::string type;         // the kind "Any" loads as
        bool downloaded = false;  // file is a full path outside the assets folder
    };
    std::map<std::string, Entry> files_;
    bool unloaded_ = false;
};

}  // namespace Corvane
