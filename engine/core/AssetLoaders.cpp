/*
 * Maps asset type names to loader functions and routes each load through one optional front. Load
 * hands the request to the front when one is set, otherwise straight to the registered loader.
 */
#include "engine/core/AssetLoaders.h"

#include <map>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, AssetLoaders::Loader>& Loaders() {
    // Built on first use, so loaders can register from static initializers in any order.
    static std::map<std::string, AssetLoaders::Loader> m;
    return m;
}
}  // namespace

void AssetLoaders::Register(const std::string& typeName, Loader loader) {
    // A later registration under the same name replaces the earlier one.
    Loaders()[typeName] = std::move(loader);
}

bool AssetLoaders::Has(const std::string& typeName) {
    return Loaders().count(typeName) > 0;
}

static AssetLoaders::Front& CacheFront() {
    static AssetLoaders::Front f;
    return f;
}

void AssetLoaders::SetCache(Front front) {
    CacheFront() = std::move(front);
}

std::shared_ptr<Asset> AssetLoaders::Load(const std::string& typeName, const std::string& path) {
    // A front must reach the loader through LoadUncached; calling Load would lead back here.
    if (CacheFront()) return CacheFront()(typeName, path);
    return LoadUncached(typeName, path);
}

std::shared_ptr<Asset> AssetLoaders::LoadUncached(const std::string& typeName, const std::string& path) {
    auto it = Loaders().find(typeName);
    if (it == Loaders().end()) {
        Log::Errorf("no loader for assets of type {} (\"{}\")", typeName, path);
        return nullptr;
    }
    return it->second(path);
}

}  // namespace engine
