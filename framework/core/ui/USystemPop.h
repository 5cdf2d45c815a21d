#pragma once
// A text that rises `speed` world units a second and removes its object
// after `disappearTime` seconds.

#include "engine/core/Component.h"

namespace Corvane {

class USystemPop : public engine::Component {
    ENGINE_COMPONENT(USystemPop)
public:
    float speed = 50.0f;
    float disappearTime = 1.5f;
    float counter = 0.0f;  // seconds shown so far

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace Corvane
