#pragma once
// One authored jump from a platform to another: the take-off point relative
// to the owning platform, the landing point relative to the target.

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {
class FieldVisitor;
}

namespace Corvane {

class NavRect;

struct JumpPoint {
    engine::Vector3 startPosition{0.0f};  // relative to the owning platform's position
    engine::Vector3 endPosition{0.0f};    // relative to the target platform's position
    engine::Handle<NavRect> target;       // the platform the jump lands on

    JumpPoint Clone() const { return *this; }
    void Fields(engine::FieldVisitor& v);
};

}  // namespace Corvane
