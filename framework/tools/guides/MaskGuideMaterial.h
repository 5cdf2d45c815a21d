#pragma once
// The material a guide mask drives: the one of the HoleMaskImage on the
// mask's object, given the hole shader `shader` when it has none.

#include <memory>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {
class GameObject;
}

namespace Corvane {

// Null, with an error line naming `who`, without a HoleMaskImage; a warning
// when the material draws another hole shape.
std::shared_ptr<engine::Material> MaskGuideMaterial(engine::GameObject& object, std::string_view who,
                                                    const char* shader);

}  // namespace Corvane
