/*
 * Positions one effect instance each frame according to playType. The setters store the targets,
 * curves and rotations and choose the play type; Update then dispatches to a bone follow, a flight
 * through Fly, or a plain life count. Both flight kinds share StoreMove and Fly and differ in
 * whether the target is re-read each frame and in how the offset curves are sampled. All modes
 * share the clock curTime, so starting a flight relies on that clock having been restarted by
 * OnEnable or Init.
 */
#include "framework/core/effect/EffectUnitMB.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/tools/render/MeshControl.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(EffectUnitMB);

namespace {

const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);

// A rotation whose forward axis (+z) points along `direction` (unit length),
// with its up axis as near world up as the direction allows.
engine::Quaternion FacingRotation(const engine::Vector3& direction) {
    // The cross product vanishes when the direction is straight up or down, where world up can't
    // define a roll; world -z then serves as the up axis.
    const bool vertical = glm::length(glm::cross(kUp, direction)) < 1e-6f;
    return glm::quatLookAtLH(direction, vertical ? engine::Vector3(0.0f, 0.0f, -1.0f) : kUp);
}

}  // namespace

void EffectUnitMB::Fields(engine::FieldVisitor& v) {
    v.Field("lifeTime", lifeTime);
    v.Field("duration", duration);
    v.Field("offset", offset);
    v.Field("playType", playType);
    v.Field("motionOffsetX", motionOffsetX);
    v.Field("motionOffsetY", motionOffsetY);
    v.Field("curveSpeed", curveSpeed);
    v.Field("curveMotionOffsetX", curveMotionOffsetX);
    v.Field("curveMotionOffsetY", curveMotionOffsetY);
}

// Clears the tracked target, so a Track unit stays still after being enabled until SetMove
// supplies one; call SetMove after enabling. A Motion unit keeps endPos and flies again from time
// zero.
void EffectUnitMB::OnEnable() {
    curTime = 0.0f;
    end.reset();
}

void EffectUnitMB::Update() {
    UpdateEffectSus();
}

void EffectUnitMB::Init(const std::string& /*name*/) {
    curTime = kEpsilon;
}

void EffectUnitMB::SetPosition(const engine::Vector3& pos) {
    transform()->SetPosition(pos);
    // Also moves the starting point of a flight that has no start transform.
    trackStartPos = pos;
}

void EffectUnitMB::BindBone(engine::Transform* t, float offer) {
    transform()->SetParent(t);
    // Set after parenting because a local position is relative to the current parent; the offset
    // runs along the parent's y axis.
    transform()->SetLocalPosition(engine::Vector3(0.0f, offer, 0.0f));
}

void EffectUnitMB::SetOffer(const engine::Vector3& offer) {
    transform()->SetLocalPosition(offer);
}

void EffectUnitMB::LeaveBone() {
    transform()->SetParent(nullptr, true);
}

void EffectUnitMB::SetLifeTime(float life) {
    lifeTime = life;
}

void EffectUnitMB::SetBindPosition(engine::Transform* bone, const engine::Vector3& offer,
                                   const engine::Quaternion& bindRotation,
                                   const engine::Quaternion& bindCasterRotation) {
    offset = offer;
    rotation = bindRotation;
    casterRotation = bindCasterRotation;
    bindBone = engine::Handle<engine::Transform>(bone);
    // Applies rotation first, then casterRotation. This happens once here: the per-frame follow
    // updates only the position, so later turns of the bone don't turn the effect.
    transform()->SetLocalRotation(casterRotation * rotation);
    playType = EEffectPlayType::BindPosition;
}

void EffectUnitMB::StoreMove(const engine::Vector3& offer, float moveDuration,
                             const engine::Quaternion& moveRotation, const engine::AnimationCurve& curve,
                             std::function<void()> moveAction, engine::Transform* from) {
    start = engine::Handle<engine::Transform>(from);
    duration = moveDuration;
    action = std::move(moveAction);
    offset = offer;
    casterRotation = moveRotation;
    curveSpeed = curve;
    // Records where the unit is now, as the fallback start and as the reference for the first
    // facing direction. Place the unit before calling SetMove.
    trackStartPos = transform()->position();
    lastPosition = trackStartPos;
}

void EffectUnitMB::SetMove(engine::Transform* target, const engine::Vector3& offer, float moveDuration,
                           const engine::Quaternion& moveRotation, const engine::AnimationCurve& curve,
                           std::function<void()> moveAction, engine::Transform* from) {
    StoreMove(offer, moveDuration, moveRotation, curve, std::move(moveAction), from);
    // Keeps a handle, so the flight follows the target as it moves, unlike the fixed point stored
    // by the other overload.
    end = engine::Handle<engine::Transform>(target);
    playType = EEffectPlayType::Track;
}

void EffectUnitMB::SetMove(const engine::Vector3& target, const engine::Vector3& offer, float moveDuration,
                           const engine::Quaternion& moveRotation, const engine::AnimationCurve& curve,
                           std::function<void()> moveAction, engine::Transform* from) {
    StoreMove(offer, moveDuration, moveRotation, curve, std::move(moveAction), from);
    endPos = target;
    playType = EEffectPlayType::Motion;
}

// An amount of 0 switches that axis off in Fly. The values persist across later SetMove calls.
void EffectUnitMB::SetMoveOffset(float x, float y, const engine::AnimationCurve& xCurve,
                                 const engine::AnimationCurve& yCurve) {
    motionOffsetX = x;
    motionOffsetY = y;
    curveMotionOffsetX = xCurve;
    curveMotionOffsetY = yCurve;
}

void EffectUnitMB::UpdateEffectSus() {
    switch (playType) {
        case EEffectPlayType::BindPosition:
            // The offset is turned by casterRotation, not by the bone: (0, 0, 1) with a 90 degree
            // turn about y becomes (1, 0, 0). If the bone is gone, the unit stays put but its life
            // still counts.
            if (bindBone) transform()->SetPosition(bindBone->position() + casterRotation * offset);
            CountLife();
            return;
        case EEffectPlayType::Track:
            // Without a target the unit halts in place and its clock stops too.
            if (!end) return;
            // Aims one unit above the target's position.
            Fly(end->position() + kUp, true);
            return;
        case EEffectPlayType::Motion:
            Fly(endPos + kUp, false);
            return;
        case EEffectPlayType::Normal:
        case EEffectPlayType::Bind:
            CountLife();
            return;
    }
}

void EffectUnitMB::Fly(const engine::Vector3& to, bool offsetsByTravel) {
    // The lower bound avoids dividing by a zero duration. Example: 0.5 of 2 seconds gives t =
    // 0.25; a linear speed curve from (0, 0, 0) to (8, 0, 0) then puts p at (2, 0, 0).
    const float t = curTime / std::max(0.001f, duration);
    const float k = curveSpeed.Evaluate(t);
    // Read again each frame, so a moving start shifts the whole path; if it is gone, the stored
    // position takes over.
    const engine::Vector3 from = start ? start->position() : trackStartPos;
    // Clamping keeps p between the end points even if the speed curve overshoots; the offset
    // curves still receive the unclamped fraction.
    const engine::Vector3 p = glm::mix(from, to, std::clamp(k, 0.0f, 1.0f));
    const float along = offsetsByTravel ? k : t;
    engine::Vector3 side(0.0f);
    if (motionOffsetX != 0.0f)
        side += engine::Vector3(1, 0, 0) * curveMotionOffsetX.Evaluate(along) * motionOffsetX;
    if (motionOffsetY != 0.0f) side += kUp * curveMotionOffsetY.Evaluate(along) * motionOffsetY;
    const engine::Vector3 position = p + casterRotation * side;
    transform()->SetPosition(position);
    // Normalising a zero step would give an invalid rotation, so a unit that has not moved keeps
    // its facing.
    if (position != lastPosition) {
        transform()->SetRotation(FacingRotation(glm::normalize(position - lastPosition)));
        lastPosition = position;
    }
    if (curTime >= duration) {
        if (action) action();
    } else {
        // Advances after placement. With duration 1 and frames of 0.4, the placements use 0, 0.4,
        // 0.8 and 1.2, and action first runs on the fourth.
        curTime += engine::Time::deltaTime();
    }
}

void EffectUnitMB::CountLife() {
    // An unset life time equals kEpsilon, so the clock doesn't run. Reaching lifeTime merely stops
    // the count; nothing is switched off here.
    if (lifeTime > kEpsilon && curTime < lifeTime) curTime += engine::Time::deltaTime();
}

void EffectUnitMB::BindPosition(MeshControl* meshControl) {
    if (!meshControl) {
        engine::Log::Error("EffectUnitMB.BindPosition: no mesh control");
        return;
    }
    engine::Transform* bone = meshControl->GetBoneByName("");
    if (!bone) return;
    // Detaching comes first so that the local scale of 1 is not multiplied by a parent's. The pose
    // is copied once, not followed.
    transform()->SetParent(nullptr, false);
    transform()->SetPosition(bone->position());
    transform()->SetLocalScale(engine::Vector3(1.0f));
    transform()->SetRotation(bone->rotation());
}

}  // namespace Corvane
