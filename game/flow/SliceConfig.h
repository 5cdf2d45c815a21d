#pragma once
// One blade line of the grinder, between two ends.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class SliceConfig : public engine::Component {
    ENGINE_COMPONENT(SliceConfig)
public:
    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
};

}  // namespace game
