/*
 * Loads assets by path from the place loadType selects, and keeps track of the bundles they came
 * from. Load hands the path to LoadFromResources or LoadThroughCatalogue; the latter tries the
 * assets already loaded, then finds the owning bundle in globalPathABDic and opens it through
 * LoadAB or LoadABAsync. With isResourcesAsync set, results arrive only through the callback and
 * the return value is null. memoryABNameDic, abDic and allObjectDic describe the same bundles and
 * must change together: AddObject records an asset under its bundle, and DeleteMemoryAB undoes it.
 */
#include "framework/core/resources/ResourcesMa.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextTools.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/core/base/CoroutineTool.h"
#include "framework/core/base/GameConfig.h"

namespace Corvane {
namespace {

// The paths follow the assets folder, known only once the program runs.
const bool initialised = (ResourcesMa::ResetStatics(), true);

// The load type is part of the message because the same path can exist in one place and not in
// another.
void LogMissing(const std::string& path) {
    engine::Log::Error("资源没有找到:" + path + " " + ToString(ResourcesMa::loadType));
}

}  // namespace

// Only empties the tables: bundles are not unloaded and assets are not destroyed, as
// DeleteMemoryAB would do. It also runs once at program start, through the constant above.
void ResourcesMa::ResetStatics() {
    memoryABNameDic.clear();
    allObjectDic.clear();
    globalPathABDic.clear();
    abDic.clear();
    // The application's data path is the assets folder; bundles are folders under bundles/.
    const std::string dataPath = engine::Paths::AssetsRoot().generic_string();
    // Both folders end in a slash because GetPath appends the bundle name directly.
    TestABPath = dataPath + "/bundles/";
    EditorPath = dataPath + "/kivAsset/";
    loadType = ELoadType::Editor;
    isResourcesAsync = false;
}

// "ui/shop.prefab" gives "ui/shop". A dot in a folder name does not count: in "v1.2/shop" the dot
// is at 2 and the name starts at 5, so the path comes back unchanged, as does "ui/.json".
std::string ResourcesMa::CutExtension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= nameStart) return path;
    return path.substr(0, dot);
}

std::shared_ptr<engine::Asset> ResourcesMa::Load(const std::string& path, const Kind& kind,
                                                 AssetComplete loadComplete) {
    std::shared_ptr<engine::Asset> result;
    std::string used = path;
    switch (loadType) {
        case ELoadType::AB:
            throw NotImplementedError("没有实现AB包加载方式");
        case ELoadType::Editor:
            break;
        case ELoadType::Resource:
            // Resources are looked up without the extension, and the shortened path is also the
            // one logged when nothing is found.
            used = CutExtension(path);
            result = LoadFromResources(used, kind, loadComplete);
            break;
        case ELoadType::TestAB:
            result = LoadThroughCatalogue(path, kind, loadComplete);
            break;
        // Reached by a number cast to the enum: 7 is logged as "ELoadType 7 is not a load type".
        default:
            engine::Log::Error("ELoadType " + ToString(loadType) + " is not a load type");
            break;
    }
    // In asynchronous mode the two loaders were given loadComplete and call it themselves; going
    // on would call it a second time, with null.
    if (isResourcesAsync) return nullptr;
    if (!result) LogMissing(used);
    if (loadComplete) loadComplete(result);
    return result;
}

std::shared_ptr<engine::Asset> ResourcesMa::LoadFromResources(const std::string& path, const Kind& kind,
                                                              const AssetComplete& loadComplete) {
    if (!isResourcesAsync) return engine::Resources::Load(kind.typeName, path);
    auto request = std::make_shared<QvResourceRequest>();
    request->request = engine::Resources::LoadAsync(kind.typeName, path);
    // Runs after this method has returned, so path, kind and callback are captured by value. A
    // missing asset and one of the wrong kind are logged differently, but both reach the callback
    // as null.
    request->onComplete = [path, kind, loadComplete](const std::shared_ptr<engine::Asset>& x) {
        if (!x) {
            LogMissing(path);
            if (loadComplete) loadComplete(nullptr);
        } else if (!kind.is(*x)) {
            engine::Log::Error(x->name() + "转换: " + kind.className + "错误");
            if (loadComplete) loadComplete(nullptr);
        } else if (loadComplete) {
            loadComplete(x);
        }
    };
    CoroutineTool::I()->AddQvResourceRequest(request);
    return nullptr;
}

std::shared_ptr<engine::Asset> ResourcesMa::LoadThroughCatalogue(const std::string& givenPath,
                                                                 const Kind& kind,
                                                                 const AssetComplete& loadComplete) {
    // Catalogue names are kept in lower case, so "UI/Shop.prefab" must become "ui/shop.prefab"
    // before any lookup.
    const std::string path = engine::ToLower(givenPath);
    // An asset is stored under its path whatever its kind, so each result is checked here and one
    // of another kind is returned as null.
    auto asT = [kind](std::shared_ptr<engine::Asset> a) { return a && kind.is(*a) ? a : nullptr; };
    if (auto it = allObjectDic.find(path); it != allObjectDic.end()) {
        // For an asset already loaded the callback runs at once, before Load returns, so callers
        // must not count on a later frame.
        if (isResourcesAsync && loadComplete) loadComplete(asT(it->second));
        return asT(it->second);
    }
    auto entry = globalPathABDic.find(path);
    if (entry == globalPathABDic.end()) {
        if (isResourcesAsync && loadComplete) loadComplete(nullptr);
        return nullptr;
    }
    const std::string bundleName = entry->second;
    if (isResourcesAsync) {
        auto request = LoadABAsync(bundleName);
        // LoadABAsync registers the bundle in its own completed handler. Replacing that handler
        // without calling it first would leave the bundle unregistered. A request for a bundle
        // already held gets no handler there, hence the test.
        auto previous = request->completed;
        request->completed = [previous, path, kind, loadComplete, asT](AssetBundleCreateRequest& r) {
            if (previous) previous(r);
            // An asset loaded this way is not entered in allObjectDic, so DeleteMemoryAB does not
            // destroy it.
            std::shared_ptr<engine::Asset> asset =
                r.assetBundle ? r.assetBundle->LoadAsset(kind.typeName, path) : nullptr;
            if (loadComplete) loadComplete(asT(asset));
        };
        return nullptr;
    }
    return asT(LoadAB(bundleName, path, kind));
}

engine::GameObject* ResourcesMa::Instantiate(const std::string& path,
                                             std::function<void(engine::GameObject*)> loadComplete) {
    // The copy starts at the origin without rotation, whatever the prefab has stored; its scale is
    // left alone.
    auto copyOf = [](const std::shared_ptr<engine::Prefab>& prefab) -> engine::GameObject* {
        if (!prefab) return nullptr;
        engine::GameObject* copy = prefab->Instantiate();
        if (copy) {
            copy->transform()->SetPosition(engine::Vector3(0.0f));
            copy->transform()->SetRotation(engine::QuaternionIdentity());
        }
        return copy;
    };
    if (isResourcesAsync) {
        Load<engine::Prefab>(path, [copyOf, loadComplete](std::shared_ptr<engine::Prefab> prefab) {
            engine::GameObject* copy = copyOf(prefab);
            if (loadComplete) loadComplete(copy);
        });
        return nullptr;
    }
    // Load is called without the callback, since loadComplete expects the new object and not the
    // prefab. It is called even when the copy is null.
    engine::GameObject* copy = copyOf(Load<engine::Prefab>(path));
    if (loadComplete) loadComplete(copy);
    return copy;
}

// Picks the way to copy by the asset's actual class. An asset of a class not listed is logged and
// gives null, so a new asset class needs its own branch here.
std::shared_ptr<engine::Asset> ResourcesMa::CopyOf(const std::shared_ptr<engine::Asset>& asset) {
    if (!asset) return nullptr;
    std::shared_ptr<engine::Asset> copy;
    if (auto* text = dynamic_cast<const engine::TextAsset*>(asset.get())) {
        copy = std::make_shared<engine::TextAsset>(text->text());
    } else if (auto* material = dynamic_cast<const engine::Material*>(asset.get())) {
        copy = engine::Material::CopyOf(*material);
    } else if (auto* sprite = dynamic_cast<const engine::Sprite*>(asset.get())) {
        auto s = engine::Sprite::Create(sprite->texture(), sprite->rect(), sprite->pivot(),
                                        sprite->pixelsPerUnit());
        // The border is not among the arguments of Create and would be lost without this line.
        s->border = sprite->border;
        copy = s;
    } else if (auto* atlas = dynamic_cast<const engine::SpriteAtlas*>(asset.get())) {
        copy = std::make_shared<engine::SpriteAtlas>(atlas->sprites());
    } else if (auto* texture = dynamic_cast<const engine::Texture*>(asset.get())) {
        auto t = std::make_shared<engine::Texture>(texture->width(), texture->height(), texture->format());
        t->filterMode = texture->filterMode;
        // The pixels must be in place before Apply is called on the new texture.
        t->mutableRgba() = texture->rgba();
        t->Apply();
        copy = t;
    } else if (auto* mesh = dynamic_cast<const engine::Mesh*>(asset.get())) {
        copy = std::make_shared<engine::Mesh>(*mesh);
    } else if (auto* prefab = dynamic_cast<const engine::Prefab*>(asset.get())) {
        copy = std::make_shared<engine::Prefab>(prefab->json());
    } else {
        engine::Log::Error("资源不能复制:" + asset->name());
        return nullptr;
    }
    // Set once for all kinds, so that a copy has the same name and path as its original.
    copy->SetName(asset->name());
    copy->SetPath(asset->path());
    return copy;
}

// With TestAB, "ui" becomes the bundles folder plus "ui"; with Editor it goes under kivAsset, and
// the other types return it unchanged. An empty name gives an empty path, which LoadAB takes as
// nothing to load.
std::string ResourcesMa::GetPath(const std::string& name) {
    if (name.empty()) return {};
    // The configuration component's load type; the manager's own without one.
    const GameConfig* config = GameConfig::I();
    const ELoadType type = config ? config->loadType : loadType;
    switch (type) {
        case ELoadType::TestAB:
            return TestABPath + name;
        case ELoadType::Editor:
            return EditorPath + name;
        default:
            return name;
    }
}

std::shared_ptr<AssetBundle> ResourcesMa::LoadAB(const std::string& name) {
    const std::string file = GetPath(name);
    if (file.empty()) return nullptr;
    if (memoryABNameDic.contains(name))
        throw DuplicateKeyError("asset bundle \"" + name + "\" is already registered");
    auto bundle = AssetBundle::LoadFromFile(file);
    // A failed load registers nothing, so the same name can be tried again later without the
    // duplicate error.
    if (!bundle) return nullptr;
    memoryABNameDic.emplace(name, ABInfo{{}, name});
    abDic[name] = bundle;
    return bundle;
}

std::shared_ptr<engine::Asset> ResourcesMa::LoadAB(const std::string& name, const std::string& path,
                                                   const Kind& kind) {
    std::shared_ptr<AssetBundle> bundle;
    // A registered name must not go through LoadAB(name), which would throw. When its bundle is
    // gone or unloaded, the folder is read again and only abDic changes, so the recorded asset
    // paths survive.
    if (memoryABNameDic.contains(name)) {
        bundle = abDic[name];
        if (!bundle || bundle->isUnloaded()) {
            bundle = AssetBundle::LoadFromFile(GetPath(name));
            abDic[name] = bundle;
        }
    } else {
        bundle = LoadAB(name);
    }
    if (!bundle) return nullptr;
    auto asset = bundle->LoadAsset(kind.typeName, path);
    if (!asset) return nullptr;
    // Throws when the path is already recorded. LoadThroughCatalogue looks in allObjectDic first
    // and so does not come here twice for one path.
    AddObject(name, path, asset);
    return asset;
}

// A bundle that is held and not unloaded is given back without reading the disk. Otherwise
// registration waits for completion, so until then the name still counts as not loaded.
std::shared_ptr<AssetBundleCreateRequest> ResourcesMa::LoadABAsync(const std::string& name) {
    if (memoryABNameDic.contains(name)) {
        auto held = abDic[name];
        if (held && !held->isUnloaded()) return AssetBundle::Completed(held);
    }
    const std::string file = GetPath(name);
    auto request = AssetBundle::LoadFromFileAsync(file);
    request->completed = [file](AssetBundleCreateRequest& r) {
        if (!r.assetBundle) {
            engine::Log::Error("加载出错: " + file);
            return;
        }
        // The key is the name from the bundle's catalogue, whereas LoadAB uses the name it was
        // asked for; the two agree when the catalogue repeats the folder's name.
        const std::string& own = r.assetBundle->name();
        // A bundle already registered stays registered once.
        memoryABNameDic.try_emplace(own, ABInfo{{}, own});
        // The newest bundle takes the place of an earlier one, while the entry above keeps its
        // list of loaded paths.
        abDic[own] = r.assetBundle;
    };
    return request;
}

void ResourcesMa::AddObject(const std::string& name, const std::string& path,
                            std::shared_ptr<engine::Asset> asset) {
    // Both checks come before any change, so a throw leaves the tables as they were.
    auto info = memoryABNameDic.find(name);
    if (info == memoryABNameDic.end())
        throw std::invalid_argument("asset bundle \"" + name + "\" is not registered");
    if (allObjectDic.contains(path))
        throw DuplicateKeyError("asset path \"" + path + "\" is already registered");
    allObjectDic.emplace(path, std::move(asset));
    // DeleteMemoryAB finds the bundle's assets through this list alone.
    info->second.pathList.push_back(path);
}

void ResourcesMa::DeleteMemoryAB(const std::string& name) {
    auto info = memoryABNameDic.find(name);
    if (info == memoryABNameDic.end()) return;
    for (const std::string& path : info->second.pathList) {
        auto asset = allObjectDic.find(path);
        if (asset == allObjectDic.end()) continue;
        // Destroys the asset itself, not just this reference, so code still holding it is left
        // with a destroyed asset.
        if (asset->second) asset->second->Destroy();
        allObjectDic.erase(asset);
    }
    // Erased only after the loop, because the list being walked lives inside this entry.
    memoryABNameDic.erase(info);
    if (auto held = abDic.find(name); held != abDic.end()) {
        if (held->second) held->second->Unload();
        abDic.erase(held);
    }
}

}  // namespace Corvane
