#pragma once
// Engine helpers: the camera shake routine and profiling markers.

#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace Corvane {

class EngineTool {
public:
    // Circles the transform around its rest point on a radius that falls
    // from shakeStrength to 0 over shakeTime seconds, sweeping rate radians,
    // then puts it back. Run it on a component (once per frame).
    static engine::Routine ShakeCamera(engine::Transform* transform, float shakeStrength, float rate,
                                       float shakeTime);
    static void BeginSample(const std::string&) {}
    static void EndSample() {}

    // A request to stop the running shake; the shake that sees it clears it.
    static inline bool mCancelShake = false;
};

}  // namespace Corvane
