#pragma once
// Process-wide store of sprites by atlas and name. Atlases accumulate for
// the life of the process.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/base/Singleton.h"

namespace Corvane {

class SpriteMa : public Singleton<SpriteMa> {
    friend class Singleton<SpriteMa>;

public:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;
    using SpriteMap = std::map<std::string, std::shared_ptr<engine::Sprite>>;

    // Indexes mSpriteAry by name, once; a repeated name is logged and the
    // first sprite kept. Run by the constructor.
    void Init();
    // Registers an atlas's sprites under their names. An atlas already
    // registered, a name repeated within it or a missing sprite throws
    // DuplicateKeyError / std::invalid_argument and changes nothing.
    void AddSpriteRange(const std::string& altas, const SpriteList& sprites);
    // Null for an atlas that is not registered (silently) and for a name it
    // lacks (an error line).
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& altas, const std::string& name) const;
    // Null for an atlas that is not registered.
    const SpriteMap* GetSprtieDic(const std::string& altas) const;
    const SpriteList* GetSprtieAry(const std::string& altas) const;

    bool mInit = false;
    SpriteList mSpriteAry;  // nothing assigns it, so its index starts empty
    SpriteMap mSpriteDic;
    std::map<std::string, SpriteMap> mSpriteAtlasDic;
    std::map<std::string, SpriteList> mSpriteAtlasAry;

private:
    SpriteMa() { Init(); }
};

}  // namespace Corvane
