/*
 * Shifts a transform at constant velocity in a coroutine. Move works out the velocity once, and
 * Steps adds it to the target's current position, so the target travels the offset between the two
 * end points from wherever it stands.
 */
#include "framework/core/ui/QvTweenTool.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(QvTweenTool);

void QvTweenTool::Fields(engine::FieldVisitor& v) {
    v.Field("a", a);
    v.Field("b", b);
    v.Field("moveObj", moveObj);
}

void QvTweenTool::Start() {
    Move(a.get(), b.get(), moveObj.get(), 3.0f);
}

void QvTweenTool::Move(engine::Transform* from, engine::Transform* to, engine::Transform* target,
                       float time) {
    // Written as a negated comparison so that a NaN time is refused too.
    if (!from || !to || !target || !(time > 0.0f)) return;  // nothing to move
    // An offset of 6 units over 3 seconds gives 2 units per second, or 0.02 per step.
    const engine::Vector3 speed = (to->position() - from->position()) / time;
    StartCoroutine(Steps(engine::Handle<engine::Transform>(target), speed, time));
}

engine::Routine QvTweenTool::Steps(engine::Handle<engine::Transform> target, engine::Vector3 speed,
                                   float time) {
    float timeCount = 0.0f;
    const float interval = 0.01f;
    do {
        co_await engine::WaitForSecondsRealtime{interval};
        timeCount += interval;
        // The target may be destroyed during the wait, so the handle is tested after each one.
        if (!target) co_return;
        target->SetPosition(target->position() + speed * interval);
    } while (timeCount < time);
}

}  // namespace Corvane
