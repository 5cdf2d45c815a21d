/*
 * Describes a platform by its collider and links it to other platforms through a list of jumps.
 * The edge points are computed from the transform and the box on every call, so they follow a
 * platform that moves. Jumps are stored as offsets and become world positions only in the list
 * that is handed out.
 */
#include "framework/tools/NavRect.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(NavRect);

void NavRect::Fields(engine::FieldVisitor& v) {
    v.Field("box", box);
    v.Field("scale", scale);
    v.Field("startPosition", startPosition);
    v.Field("endPosition", endPosition);
    v.Field("drawJumpIcon", drawJumpIcon);
    v.Field("drawPositionIcon", drawPositionIcon);
    // The jumps travel as three lists of one length: starts, ends, targets.
    std::vector<engine::Vector3> starts, ends;
    std::vector<engine::Handle<NavRect>> targets;
    for (const JumpPoint& j : borderUponPoint) {
        starts.push_back(j.startPosition);
        ends.push_back(j.endPosition);
        targets.push_back(j.target);
    }
    v.Field("borderUponPointStart", starts);
    v.Field("borderUponPointEnd", ends);
    v.Field("borderUponPointTarget", targets);
    if (starts.size() != ends.size() || starts.size() != targets.size())
        engine::Log::Errorf(
            "NavRect on \"{}\": {} jump starts, {} ends and {} targets; the extra ones are dropped", name(),
            starts.size(), ends.size(), targets.size());
    // Three starts, two ends and three targets leave 2 jumps. If the visitor changes nothing, the
    // lengths are equal and the list is rebuilt as it was.
    const std::size_t n = std::min({starts.size(), ends.size(), targets.size()});
    borderUponPoint.clear();
    for (std::size_t i = 0; i < n; ++i) borderUponPoint.push_back(JumpPoint{starts[i], ends[i], targets[i]});
}

void NavRect::Awake() {
    if (!box) box = GetComponent<engine::BoxCollider2D>();
    if (!box) engine::Log::Errorf("NavRect on \"{}\" has no BoxCollider2D; its platform has no size", name());
}

engine::Vector2 NavRect::Origin() const {
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

engine::Vector2 NavRect::Size() const {
    const engine::BoxCollider2D* b = box.get();
    // Without a collider the size is zero, so the edge points all fall on the platform's origin.
    return b ? b->size() : engine::Vector2(0.0f);
}

engine::Vector3 NavRect::StartPosition() const {
    const engine::Vector2 o = Origin(), s = Size();
    // At position (10, 2) with size (4, 1) this gives (8, 3), and EndPosition gives (12, 3).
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
    return {o.x, o.y + 0.5f * s.y + s.y, 0.0f};
}

std::vector<JumpPoint> NavRect::BorderUponPoint() const {
    std::vector<JumpPoint> out;
    const engine::Vector3 own = transform()->position();
    for (const JumpPoint& j : borderUponPoint) {
        const NavRect* target = j.target.get();
        // Jumps without a live target are left out, so an index into the result need not match one
        // into borderUponPoint.
        if (!target) continue;
        JumpPoint copy = j.Clone();
        copy.startPosition = own + j.startPosition;
        // The landing offset counts from the target's position, not from this platform's, so it
        // stays right when either one moves.
        copy.endPosition = target->transform()->position() + j.endPosition;
        out.push_back(copy);
    }
    return out;
}

}  // namespace Corvane
