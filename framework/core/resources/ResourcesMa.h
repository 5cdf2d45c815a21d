#pragma once
// The framework's one entry for loading assets by path. The load type says
// where they come from: the application's resources under assets/
// (Resource, the game's mode), asset bundles found through a path-to-bundle
// catalogue (TestAB, a test mode; see AssetBundle for the bundle format),
// or nowhere (Editor; AB is not implemented). With isResourcesAsync the
// result arrives later through the completion action.
//
//   auto clip = ResourcesMa::Load<engine::TextAsset>("tables/levels.txt");
//   auto own = ResourcesMa::Load<engine::Material>("materials/glow", true, {});  // a copy
//   auto icon = ResourcesMa::LoadSprite("textures/icons", "coin");
//   engine::GameObject* panel = ResourcesMa::Instantiate("UI/Panel");

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/assets/Prefab.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "framework/core/reflection/TypeNameTool.h"
#include "framework/core/resources/ABInfo.h"
#include "framework/core/resources/AssetBundle.h"
#include "framework/core/resources/ELoadType.h"

namespace Corvane {

// A load type without an implementation.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A second registration of a bundle or an asset path.
class DuplicateKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

template <class T>
using LoadComplete = std::function<void(std::shared_ptr<T>)>;

class ResourcesMa {
public:
    using AssetComplete = std::function<void(std::shared_ptr<engine::Asset>)>;
    // The asset kind asked for: its engine type name, class name and test.
    struct Kind {
        std::string typeName;
        std::string className;
        std::function<bool(const engine::Asset&)> is;
    };
    template <class T>
    static Kind KindOf() {
        return Kind{T::kAssetType, TypeNameTool::ShortName(typeid(T)),
                    [](const engine::Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; }};
    }

    // Loads by the load type; the completion action, when given, hears the
    // result (also none). Throws NotImplementedError in AB mode.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, LoadComplete<T> loadComplete = {}) {
        AssetComplete done;
        if (loadComplete)
            done = [loadComplete](std::shared_ptr<engine::Asset> a) {
                loadComplete(std::dynamic_pointer_cast<T>(std::move(a)));
            };
        return std::dynamic_pointer_cast<T>(Load(path, KindOf<T>(), std::move(done)));
    }
    static std::shared_ptr<engine::Asset> Load(const std::string& path, const Kind& kind,
                                               AssetComplete loadComplete);

    // With isInstantiate the result is a copy of the loaded asset (the cached
    // one is untouched), handed to the completion action as well; a kind
    // that cannot be copied gives none and an error line. Scene-object
    // templates are placed as objects by Instantiate.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, bool isInstantiate,
                                   LoadComplete<T> loadComplete) {
        if (!isInstantiate) return Load<T>(path, std::move(loadComplete));
        auto copy = [](const std::shared_ptr<T>& a) { return std::dynamic_pointer_cast<T>(CopyOf(a)); };
        if (isResourcesAsync) {
            Load<T>(path, [loadComplete, copy](std::shared_ptr<T> a) {
                if (loadComplete) loadComplete(copy(a));
            });
            return nullptr;
        }
        std::shared_ptr<T> result = copy(Load<T>(path));
        if (loadComplete) loadComplete(result);
        return result;
    }

    // The sprite called name out of the sprite atlas at path (a sprite
    // sheet). Synchronously it is returned and the completion action is not
    // called; asynchronously it goes to the completion action when the atlas
    // arrives (none when the atlas or the sprite is missing).
    template <class T = engine::Sprite>
    static std::shared_ptr<T> LoadSprite(const std::string& path, const std::string& name,
                                         std::type_identity_t<LoadComplete<T>> loadComplete = {}) {
        auto atlas =
            Load<engine::SpriteAtlas>(path, [name, loadComplete](std::shared_ptr<engine::SpriteAtlas> a) {
                if (!isResourcesAsync || !loadComplete) return;
                loadComplete(a ? std::dynamic_pointer_cast<T>(a->GetSprite(name)) : nullptr);
            });
        if (isResourcesAsync || !atlas) return nullptr;
        return std::dynamic_pointer_cast<T>(atlas->GetSprite(name));
    }

    // A copy of an asset of the kinds that can be copied (texts, materials,
    // sprites, sprite atlases, textures, meshes, scene-object templates);
    // none and an error line for any other, none for none.
    static std::shared_ptr<engine::Asset> CopyOf(const std::shared_ptr<engine::Asset>& asset);

    // Load with isInstantiate: loads the scene-object template at path and
    // hands out a new copy of it at the world origin (the cached template is
    // untouched). In asynchronous mode the copy is made when the template
    // arrives and goes to the completion action.
    static engine::GameObject* Instantiate(const std::string& path,
                                           std::function<void(engine::GameObject*)> loadComplete = {});

    // The file path of a bundle for the current mode.
    static std::string GetPath(const std::string& name);
    // Loads a bundle and registers it; throws DuplicateKeyError for a bundle
    // already registered.
    static std::shared_ptr<AssetBundle> LoadAB(const std::string& name);
    // One asset out of a bundle, registered under its path. A bundle already
    // registered is taken from abDic instead of being loaded again.
    static std::shared_ptr<engine::Asset> LoadAB(const std::string& name, const std::string& path,
                                                 const Kind& kind);
    // Starts loading a bundle; registers it when done.
    static std::shared_ptr<AssetBundleCreateRequest> LoadABAsync(const std::string& name);
    // Throws DuplicateKeyError for a path already registered.
    static void AddObject(const std::string& name, const std::string& path,
                          std::shared_ptr<engine::Asset> asset);
    // Destroys a registered bundle's assets at once, drops them from the
    // cache and drops the bundle's record.
    static void DeleteMemoryAB(const std::string& name);

    static inline std::map<std::string, ABInfo> memoryABNameDic;
    static inline std::map<std::string, std::shared_ptr<engine::Asset>> allObjectDic;
    // Catalogue: asset path (lower case) -> bundle name; filled by whoever installs one.
    static inline std::map<std::string, std::string> globalPathABDic;
    static inline std::string TestABPath;
    static inline std::string EditorPath;
    static inline ELoadType loadType = ELoadType::Editor;
    static inline bool isResourcesAsync = false;
    // Bundles of registered names, kept so that further assets come out of them.
    static inline std::map<std::string, std::shared_ptr<AssetBundle>> abDic;

    // The path with its extension cut (a '.' after the last '/', not
    // leading its file name).
    static std::string CutExtension(const std::string& path);
    // Back to the start values (the engine's reset runs it).
    static void ResetStatics();

private:
    static std::shared_ptr<engine::Asset> LoadFromResources(const std::string& path, const Kind& kind,
                                                            const AssetComplete& loadComplete);
    static std::shared_ptr<engine::Asset> LoadThroughCatalogue(const std::string& path, const Kind& kind,
                                                               const AssetComplete& loadComplete);
};

}  // namespace Corvane
