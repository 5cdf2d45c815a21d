#pragma once
// On every level shape and piece: whether it has been recovered (out of
// play for good).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace slicing {
class Dezera2R;
}

namespace game {

class SliceItem : public engine::Component {
    ENGINE_COMPONENT(SliceItem)
public:
    static constexpr float kCoolDown = 2.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    // Marks the cool-down and logs the names of the pieces later cut from
    // this object.
    void StartCD();

    bool isDead = false;
    float outLine = 10.0f;
    bool isCoolDown = false;
    engine::Handle<slicing::Dezera2R> dezera2R;
};

}  // namespace game
