#pragma once
// Moves one effect instance each frame by its play type: following a bone
// at an offset, or flying to a moving target (Track) or a fixed point
// (Motion) along a speed curve with sideways and upward offset curves,
// facing its direction of travel. Normal and bound units only count their
// life time.

#include <functional>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "framework/core/effect/EEffectPlayType.h"
#include "framework/core/effect/EffectPlayMB.h"
#include "framework/core/effect/EffectUnitPOD.h"

namespace Corvane {

class MeshControl;

class EffectUnitMB : public engine::Component {
    ENGINE_COMPONENT(EffectUnitMB)
public:
    // The smallest positive float: the unset life time.
    static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    void Init(const std::string& name);
    void SetPosition(const engine::Vector3& pos);
    void BindBone(engine::Transform* t, float offer);
    void SetOffer(const engine::Vector3& offer);
    void LeaveBone();
    void SetLifeTime(float life);
    void SetBindPosition(engine::Transform* bone, const engine::Vector3& offer,
                         const engine::Quaternion& rotation, const engine::Quaternion& casterRotation);
    void SetMove(engine::Transform* target, const engine::Vector3& offer, float duration,
                 const engine::Quaternion& rotation, const engine::AnimationCurve& curve,
                 std::function<void()> action, engine::Transform* start);
    void SetMove(const engine::Vector3& target, const engine::Vector3& offer, float duration,
                 const engine::Quaternion& rotation, const engine::AnimationCurve& curve,
                 std::function<void()> action, engine::Transform* start);
    void SetMoveOffset(float x, float y, const engine::AnimationCurve& xCurve,
                       const engine::AnimationCurve& yCurve);
    // One frame of motion.
    virtual void UpdateEffectSus();
    // Jumps to the mesh's bone named by the empty string, if it has one.
    void BindPosition(MeshControl* meshControl);

    engine::Handle<EffectPlayMB> controller;  // held for the owner
    EffectUnitPOD config;                     // held for the owner
    float lifeTime = kEpsilon;
    float curTime = kEpsilon;
    engine::Handle<engine::Transform> start;  // moving start point
    engine::Handle<engine::Transform> end;    // target
    engine::Vector3 endPos{0.0f};
    engine::Handle<engine::Transform> bindBone;
    engine::Vector3 offset{0.0f};
    engine::Quaternion rotation = engine::QuaternionIdentity();
    engine::Quaternion casterRotation = engine::QuaternionIdentity();
    float duration = 0.0f;
    std::function<void()> action;
    bool isMove = false;  // held for the owner
    EEffectPlayType playType = EEffectPlayType::Normal;
    engine::Vector3 trackStartPos{0.0f};
    engine::AnimationCurve curveSpeed;  // time fraction -> travel fraction
    float motionOffsetX = 0.0f;
    float motionOffsetY = 0.0f;
    engine::AnimationCurve curveMotionOffsetX;
    engine::AnimationCurve curveMotionOffsetY;
    engine::Vector3 lastPosition{0.0f};

private:
    void StoreMove(const engine::Vector3& offer, float moveDuration, const engine::Quaternion& moveRotation,
                   const engine::AnimationCurve& curve, std::function<void()> moveAction,
                   engine::Transform* from);
    // Flies towards `to`; the offset curves are read at the travel fraction
    // (Track) or the time fraction (Motion).
    void Fly(const engine::Vector3& to, bool offsetsByTravel);
    void CountLife();
};

}  // namespace Corvane
