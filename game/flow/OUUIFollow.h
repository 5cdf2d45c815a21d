#pragma once
// Keeps a screen element over a world object: FollowTargetPos places the
// element's anchored position at the target's screen point, in the space
// of the element's parent.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class OUUIFollow : public engine::Component {
    ENGINE_COMPONENT(OUUIFollow)
public:
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::RectTransform> rectTrans;  // own when unset

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    // Nothing without a target or element; the world point goes through the
    // main camera, the screen point through the UI's camera (the first
    // child of the screen root's parent; none for an overlay).
    void FollowTargetPos();
};

}  // namespace game
