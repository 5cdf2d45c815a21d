/*
 * Shakes a transform around its starting local position with an offset that fades as time passes,
 * one step per frame, and puts it back at the end or on mCancelShake.
 */
#include "framework/core/tools/scene/EngineTool.h"

#include <cmath>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Corvane {
engine::Routine EngineTool::ShakeCamera(engine::Transform* transform, float shakeStrength, float rate,
                                        float shakeTime) {
    // The handle is tested again after each wait, as the transform may be gone by then.
    engine::Handle<engine::Transform> target(transform);
    if (!target || !(shakeTime > 0.0f)) co_return;  // nothing to shake
    float t = 0.0f;
    const float speed = 1.0f / shakeTime;
    const engine::Vector3 org = target->localPosition();
    for (;;) {
        if (!target) co_return;
        if (t >= 1.0f || mCancelShake) {
            mCancelShake = false;
            target->SetLocalPosition(org);
            co_return;
        }
        // t runs from 0 to 1 over shakeTime: with 2 seconds, speed is 0.5 and a 0.1 second frame
        // adds 0.05.
        t += engine::Time::deltaTime() * speed;
        const engine::Vector3 offset = engine::Vector3(std::sin(rate * t), std::cos(rate * t), 0.0f) *
                                       engine::Mathf::Lerp(shakeStrength, 0.0f, t);
        // Added to org rather than to the current position, so offsets do not pile up.
        target->SetLocalPosition(org + offset);
        co_await engine::NextFrame{};
    }
}

}  // namespace Corvane
