#pragma once
// The common button-click sound, played through AudioMa::PlayAudio.

#include <string>

namespace game {

struct ClickSound {
    static inline const std::string name = "sounds/click";
};

}  // namespace game
