#pragma once
// A marker that level templates may put on parts of the grinder; it has no
// settings and does nothing.

#include "engine/core/Component.h"

namespace game {

class GrinderSlice : public engine::Component {
    ENGINE_COMPONENT(GrinderSlice)
};

}  // namespace game
