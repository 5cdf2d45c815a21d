#pragma once
// Shows on the object's image the sprite of the current language: one
// sprite per language column in table order, the first for languages past
// the end of the list.

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/localization/localizeBase.h"

namespace game {

class localizeSprite : public localizeBase {
    ENGINE_COMPONENT(localizeSprite)
public:
    std::vector<std::shared_ptr<engine::Sprite>> key;
    int TotalSprite = 0;  // editor setting only

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Apply() override;
    void TestLocalize(const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace game
