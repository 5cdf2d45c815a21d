/*
 * Splits the character's control between frames and physics steps. Update turns input into a
 * wanted velocity and a pending jump, while collision callbacks collect ground contacts.
 * FixedUpdate then reads the body's velocity, steers it, adds a jump if one is pending and writes
 * it back. The contacts are cleared last, so those reported afterwards count for the next step.
 */
#include "framework/tools/controls/PlayerControl.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"

namespace Corvane {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(PlayerControl);

namespace {
// Removes the part of v along n; this holds only when n has unit length.
Vector3 ProjectOnContactPlane(const Vector3& v, const Vector3& n) {
    return v - n * glm::dot(v, n);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshooting: from 9.9 towards 10 with a step of 0.2
    // the result is 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

void PlayerControl::Fields(engine::FieldVisitor& v) {
    v.Field("maxSpeed", maxSpeed);
    v.Field("maxAcceleration", maxAcceleration);
    v.Field("jumpHeight", jumpHeight);
    v.Field("maxAirJumps", maxAirJumps);
    v.Field("maxGroundAngle", maxGroundAngle);
    v.Field("isSubSpeed", isSubSpeed);
    v.Field("body", body);
    // The visitor may have changed maxGroundAngle, so the cosine derived from it is computed
    // again.
    OnValidate();
}

void PlayerControl::OnValidate() {
    minGroundDotProduct = std::cos(maxGroundAngle * 0.017453292f);
}

void PlayerControl::Awake() {
    collision = GetComponent<engine::BoxCollider>();
    OnValidate();
}

void PlayerControl::Update() {
    using engine::Input;
    playerInput = {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    // Holding two directions would otherwise give a length of about 1.41 and a faster diagonal.
    // Shorter inputs keep their length, so a half-pressed axis still means a slower walk.
    if (glm::length(playerInput) > 1.0f) playerInput = glm::normalize(playerInput);
    ImmediatelyMoveSus();
    desiredVelocity = Vector3(playerInput.x, 0.0f, playerInput.y) * maxSpeed;
    // Several frames can pass before the next physics step; or-ing keeps a press that a later
    // frame would otherwise overwrite with false.
    desiredJump |= Input::GetKeyDown(engine::KeyCode::Space);
}

void PlayerControl::ImmediatelyMoveSus() {
    if (!isSubSpeed) return;
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyUp(KeyCode::A) || Input::GetKeyUp(KeyCode::D)) {
        playerInput.x = 0.0f;
        velocity.x = 0.0f;
    }
    if (Input::GetKeyUp(KeyCode::W) || Input::GetKeyUp(KeyCode::S)) {
        playerInput.y = 0.0f;
        velocity.z = 0.0f;
    }
}

void PlayerControl::FixedUpdate() {
    if (!body) {
        // Reported once, as this runs on every physics step.
        if (!reportedNoBody_) engine::Log::Errorf("PlayerControl on \"{}\": no body to move", name());
        reportedNoBody_ = true;
        return;
    }
    UpdateState();
    AdjustVelocity();
    if (desiredJump) {
        desiredJump = false;
        Jump();
    }
    body->SetVelocity(velocity);
    ClearState();
}

void PlayerControl::EvaluateCollision(const engine::Collision& c) {
    for (const engine::ContactPoint& p : c.contacts) {
        // For a unit normal, y is the cosine of the slope angle. The default 25 degrees gives
        // about 0.906, so a normal with y of 0.95 is ground and one with 0.8 is not.
        if (p.normal.y >= minGroundDotProduct) {
            groundContactCount += 1;
            contactNormal += p.normal;
        }
    }
}

void PlayerControl::UpdateState() {
    velocity = body->velocity();
    if (OnGround()) {
        jumpPhase = 0;
        // Several normals have been summed, so the sum is scaled back to unit length, as the
        // projections and the jump need.
        if (groundContactCount > 1) contactNormal = engine::Normalized(contactNormal);
    } else {
        // In the air, straight up stands in for the ground normal: steering stays horizontal and
        // an air jump goes upwards.
        contactNormal = Vector3(0.0f, 1.0f, 0.0f);
    }
}

void PlayerControl::AdjustVelocity() {
    const Vector3 xAxis = engine::Normalized(ProjectOnContactPlane(Vector3(1, 0, 0), contactNormal));
    const Vector3 zAxis = engine::Normalized(ProjectOnContactPlane(Vector3(0, 0, 1), contactNormal));
    const float currentX = glm::dot(velocity, xAxis);
    const float currentZ = glm::dot(velocity, zAxis);
    const float maxChange = maxAcceleration * engine::Time::fixedDeltaTime();
    const float newX = MoveTowards(currentX, desiredVelocity.x, maxChange);
    const float newZ = MoveTowards(currentZ, desiredVelocity.z, maxChange);
    // Both axes lie in the contact plane, so adding only the differences leaves the speed along
    // the normal, such as that of a fall, unchanged.
    velocity += xAxis * (newX - currentX) + zAxis * (newZ - currentZ);
}

void PlayerControl::Jump() {
    if (!OnGround() && jumpPhase >= maxAirJumps) return;
    jumpPhase += 1;
    // The speed needed to rise jumpHeight against gravity: for gravity -9.81 and height 2 it is
    // the root of 39.24, about 6.26. The lower limit of zero keeps the root defined if gravity
    // points up.
    float jumpSpeed = std::sqrt(std::max(-2.0f * engine::Physics::gravity().y * jumpHeight, 0.0f));
    const float alignedSpeed = glm::dot(velocity, contactNormal);
    // Speed already going along the normal is deducted: at 2, only about 4.26 is added. If it
    // exceeds the jump speed, nothing is added and the character is not slowed.
    if (alignedSpeed > 0.0f) jumpSpeed = std::max(jumpSpeed - alignedSpeed, 0.0f);
    velocity += contactNormal * jumpSpeed;
}

void PlayerControl::ClearState() {
    groundContactCount = 0;
    contactNormal = Vector3(0.0f);
}

}  // namespace Corvane
