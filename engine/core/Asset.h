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

private:
    std::string name_;
    std::string path_;
};

}  // namespace engine
