#pragma once
// Base of loaded assets (textures, materials, meshes, clips, prefabs, text).

#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // The path it was loaded from under assets/ (no extension); empty for
    // assets made at run time.
    const std::string& path() const { return path_; }
    void SetPath(std::string p) { path_ = std::move(p); }

    // Destroys the asset at once: what it holds is released and destroyed()
    // turns true. Holders keep an empty asset.
    void Destroy() {
        destroyed_ = true;
        ReleaseData();
    }
    bool destroyed() const { return destroyed_; }

protected:
    // The kind's own data, released by Destroy.
    virtual void ReleaseData() {}

private:
    bool destroyed_ = false;
    std::string name_;
    std::string path_;
};

}  // namespace engine
