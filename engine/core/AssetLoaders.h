#pragma once
// Loaders of asset kinds by type name ("Texture", "Material", ...), so that
// prefabs can name assets by path. Each kind's module registers its loader;
// Resources (engine/assets) caches what they load.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Asset;

class AssetLoaders {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& path)>;
    static void Register(const std::string& typeName, Loader loader);
    // Through the cache when one is installed (Resources), else LoadUncached.
    static std::shared_ptr<Asset> Load(const std::string& typeName, const std::string& path);
    // Null (and an error line) when the kind has no loader.
    static std::shared_ptr<Asset> LoadUncached(const std::string& typeName, const std::string& path);
    using Front = std::function<std::shared_ptr<Asset>(const std::string& typeName, const std::string& path)>;
    static void SetCache(Front front);
    static bool Has(const std::string& typeName);
};

}  // namespace engine
