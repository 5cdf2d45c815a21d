/*
 * Derives a platform's geometry from the object's position and box size, and turns authored jumps
 * into world positions for NavGraphMa. The getters read the transform and collider afresh, so a
 * built graph holds the values of the moment it was loaded.
 */
#include "framework/tools/paths/NavRect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(NavRect);

void NavRect::Fields(engine::FieldVisitor& v) {
    v.Field("box", box);
    v.Field("meshObstacle", meshObstacle);
    v.Field("scale", scale);
    v.Field("startPosition", startPosition);
    v.Field("endPosition", endPosition);
    v.Field("drawJumpIcon", drawJumpIcon);
    v.Field("drawPositionIcon", drawPositionIcon);
    v.Field("borderUponPoint", borderUponPoint);
}

void JumpPoint::Fields(engine::FieldVisitor& v) {
    v.Field("startPosition", startPosition);
    v.Field("endPosition", endPosition);
    v.Field("target", target);
}

void NavRect::Awake() {
    if (!box) box = GetComponent<engine::BoxCollider2D>();
    if (!meshObstacle) meshObstacle = GetComponent<engine::NavMeshObstacle>();
    if (!box) engine::Log::Errorf("NavRect on \"{}\" has no BoxCollider2D; its platform has no size", name());
}

engine::Vector2 NavRect::Origin() const {
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

engine::Vector2 NavRect::Size() const {
    const engine::BoxCollider2D* b = box.get();
    // Without a box width and height are zero, and the strict test in NavGraph::IsInRect then
    // matches no point.
    return b ? b->size() : engine::Vector2(0.0f);
}

engine::Vector3 NavRect::StartPosition() const {
    const engine::Vector2 o = Origin(), s = Size();
    // An object at (10, 2) with a 4 x 1 box yields (8, 3) here and (12, 3) for the right end.
    return {o.x - 0.5f * s.x, o.y + s.y, 0.0f};
}

engine::Vector3 NavRect::EndPosition() const {
    const engine::Vector2 o = Origin(), s = Size();
    return {o.x + 0.5f * s.x, o.y + s.y, 0.0f};
}

engine::Vector3 NavRect::StartHeightPosition() const {
    const engine::Vector2 o = Origin(), s = Size();
    return {o.x, o.y - 0.5f * s.y, 0.0f};
}

engine::Vector3 NavRect::EndHeightPosition() const {
    const engine::Vector2 o = Origin(), s = Size();
    // For an object at y 2 with a box 1 high the area spans y 1.5 to 3.5, which takes in the end
    // points' height of 3.
    return {o.x, o.y + 0.5f * s.y + s.y, 0.0f};
}

std::vector<JumpPoint> NavRect::BorderUponPoint() const {
    std::vector<JumpPoint> out;
    const engine::Vector3 own = transform()->position();
    for (const JumpPoint& j : borderUponPoint) {
        const NavRect* target = j.target.get();
        if (!target) continue;
        JumpPoint copy = j.Clone();
        // Each offset has its own base: with own at (10, 2) and a start of (1, 1) the take-off is
        // (11, 3), while the landing adds to the target's position.
        copy.startPosition = own + j.startPosition;
        copy.endPosition = target->transform()->position() + j.endPosition;
        out.push_back(copy);
    }
    return out;
}

}  // namespace Corvane
