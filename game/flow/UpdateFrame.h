#pragma once
// Raises the frame rate while the game runs inside an editor. This build
// has no editor, so it keeps its setting and changes nothing.

#include "engine/core/Component.h"

namespace game {

class UpdateFrame : public engine::Component {
    ENGINE_COMPONENT(UpdateFrame)
public:
    int targetFrameRate = 300;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override {}
};

}  // namespace game
