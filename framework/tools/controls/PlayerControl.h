#pragma once
// A physics-driven character: walks with the "Horizontal" and "Vertical"
// axes at up to `maxSpeed`, steering its velocity along the ground it
// stands on (ground: contacts no steeper than `maxGroundAngle`), and jumps
// `jumpHeight` high on Space, with `maxAirJumps` further jumps in the air.
// The object carries a Rigidbody (`body`) and a BoxCollider.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

namespace Corvane {

class PlayerControl : public engine::Component {
    ENGINE_COMPONENT(PlayerControl)
public:
    // Settings.
    float maxSpeed = 10.0f;
    float maxAcceleration = 10.0f;  // units per second, per second
    float jumpHeight = 2.0f;
    int maxAirJumps = 0;
    float maxGroundAngle = 25.0f;  // degrees
    bool isSubSpeed = false;       // releasing a move key stops that axis at once

    // State.
    engine::Vector3 velocity{0.0f};
    engine::Vector3 desiredVelocity{0.0f};
    engine::Vector2 playerInput{0.0f};
    engine::Vector3 contactNormal{0.0f};  // sum, then average, of the ground normals
    bool desiredJump = false;             // Space was pressed; kept until the next step
    int jumpPhase = 0;                    // jumps since the last ground contact
    int groundContactCount = 0;
    float minGroundDotProduct = 0.0f;  // cos(maxGroundAngle)

    engine::Handle<engine::Rigidbody> body;
    engine::Handle<engine::BoxCollider> collision;  // its own collider, taken when it wakes

    bool OnGround() const { return groundContactCount > 0; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override { EvaluateCollision(c); }
    void OnCollisionStay(const engine::Collision& c) override { EvaluateCollision(c); }

    // With `isSubSpeed`: a released A or D stops x, a released W or S stops
    // forward motion (z).
    void ImmediatelyMoveSus();

private:
    void OnValidate();
    void EvaluateCollision(const engine::Collision& c);
    void UpdateState();
    void AdjustVelocity();
    void Jump();
    void ClearState();

    bool reportedNoBody_ = false;
};

}  // namespace Corvane
