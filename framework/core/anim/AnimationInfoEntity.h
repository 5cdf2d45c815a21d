#pragma once
// Description of a frame-by-frame sprite animation.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace Corvane {

struct AnimationInfoEntity {
    AnimationInfoEntity() = default;
    // `spriteNum` is not used: the list starts empty.
    AnimationInfoEntity(std::int32_t type_, float deltaTime_, std::int32_t /*spriteNum*/)
        : type(type_), deltaTime(deltaTime_) {}

    std::int32_t type = 0;
    float deltaTime = 0;  // seconds per frame
    std::vector<std::shared_ptr<engine::Sprite>> animationSprite;
};

}  // namespace Corvane
