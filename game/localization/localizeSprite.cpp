/*
 * Picks a sprite by the current language's index and puts it on the object's image, on waking and
 * again whenever Apply is called.
 */
#include "game/localization/localizeSprite.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/localization/Localization.h"

namespace game {

ENGINE_REGISTER_COMPONENT(localizeSprite);

void localizeSprite::Fields(engine::FieldVisitor& v) {
    v.Field("key", key);
    v.Field("TotalSprite", TotalSprite);
}

void localizeSprite::Awake() {
    Apply();
    Localization::regUpdate(this);
}

void localizeSprite::Apply() {
    if (key.empty()) return;
    std::size_t i = static_cast<std::size_t>(Localization::getLanguageIdx());
    // With three sprites, index 4 shows sprite 0. A negative index becomes huge in the cast and
    // lands there too.
    if (i >= key.size()) i = 0;
    // An empty slot leaves the image's present sprite in place.
    if (key[i]) TestLocalize(key[i]);
}

void localizeSprite::TestLocalize(const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace game
