/*
 * Keeps two views of each registered atlas, a list in the order given and a map by sprite name.
 * AddSpriteRange fills both together, and the getters read them without changing anything. Init
 * builds the separate mSpriteDic, which the getters do not consult.
 */
#include "framework/core/anim/SpriteMa.h"

#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {

void SpriteMa::Init() {
    // Later calls return here, so sprites put into mSpriteAry after the first run are not indexed.
    if (mInit) return;
    mInit = true;
    for (const auto& sprite : mSpriteAry) {
        if (!sprite) continue;
        if (mSpriteDic.contains(sprite->name())) {
            engine::Log::Error("spriteManager name same" + sprite->name());
            continue;
        }
        mSpriteDic.emplace(sprite->name(), sprite);
    }
}

void SpriteMa::AddSpriteRange(const std::string& altas, const SpriteList& sprites) {
    // Checked first, so a refused call leaves the store as it was.
    if (mSpriteAtlasAry.contains(altas) || mSpriteAtlasDic.contains(altas))
        throw DuplicateKeyError("sprite atlas \"" + altas + "\" is already registered");
    std::set<std::string> names;
    for (const auto& sprite : sprites) {
        if (!sprite) throw std::invalid_argument("sprite atlas \"" + altas + "\" lists a missing sprite");
        // The insertion reports false for a name already seen: for a, b, a the third sprite
        // throws.
        if (!names.insert(sprite->name()).second)
            throw DuplicateKeyError("sprite atlas \"" + altas + "\" lists \"" + sprite->name() + "\" twice");
    }
    // An empty list still registers the atlas: its getters then give empty containers instead of
    // null, and a second registration is refused.
    SpriteMap& byName = mSpriteAtlasDic[altas];
    for (const auto& sprite : sprites) byName.emplace(sprite->name(), sprite);
    mSpriteAtlasAry.emplace(altas, sprites);
}

std::shared_ptr<engine::Sprite> SpriteMa::GetSprite(const std::string& altas, const std::string& name) const {
    const auto atlas = mSpriteAtlasDic.find(altas);
    if (atlas == mSpriteAtlasDic.end()) return nullptr;
    const auto sprite = atlas->second.find(name);
    if (sprite != atlas->second.end()) return sprite->second;
    QvDebug::LogError("没有找到图片:" + name);
    return nullptr;
}

const SpriteMa::SpriteMap* SpriteMa::GetSprtieDic(const std::string& altas) const {
    const auto it = mSpriteAtlasDic.find(altas);
    // Points into the store. Adding other atlases leaves it valid, because std::map does not move
    // its elements.
    return it == mSpriteAtlasDic.end() ? nullptr : &it->second;
}

const SpriteMa::SpriteList* SpriteMa::GetSprtieAry(const std::string& altas) const {
    const auto it = mSpriteAtlasAry.find(altas);
    return it == mSpriteAtlasAry.end() ? nullptr : &it->second;
}

}  // namespace Corvane
