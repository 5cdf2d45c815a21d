#pragma once
// Turns its object about the depth axis at speed degrees a second.

#include "engine/core/Component.h"

namespace game {

class OURotate : public engine::Component {
    ENGINE_COMPONENT(OURotate)
public:
    float speed = 4.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

private:
    float angle_ = 0.0f;
};

}  // namespace game
