#pragma once
// Moves an object by the vector from a to b in steps of 0.01 s of real
// time; the travel is counted in steps, not measured. When the component
// starts it moves its own moveObj over 3 seconds.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Corvane {

class QvTweenTool : public engine::Component {
    ENGINE_COMPONENT(QvTweenTool)
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Move(engine::Transform* a, engine::Transform* b, engine::Transform* moveObj, float time);

    engine::Handle<engine::Transform> a, b, moveObj;

private:
    static engine::Routine Steps(engine::Handle<engine::Transform> moveObj, engine::Vector3 speed,
                                 float time);
};

}  // namespace Corvane
