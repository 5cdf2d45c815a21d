#pragma once
// A sprite atlas: the sprites of one sheet (a .sprite.json "sprites" list
// beside a texture, or a texture's one sprite), found by name.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas : public Asset {
public:
    static constexpr const char* kAssetType = "SpriteAtlas";
    explicit SpriteAtlas(std::vector<std::shared_ptr<Sprite>> sprites) : sprites_(std::move(sprites)) {}

    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    std::size_t spriteCount() const { return sprites_.size(); }
    // The first sprite of that name; null when there is none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const {
        for (const auto& s : sprites_)
            if (s && s->name() == name) return s;
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
