#pragma once
// A level object's placeholder behaviour: it does nothing.

#include "engine/core/Component.h"

namespace game {

class OUSelfMove : public engine::Component {
    ENGINE_COMPONENT(OUSelfMove)
};

}  // namespace game
