#include "engine/math/Math.h"

namespace engine {

float Mathf::DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

namespace {

// The spring step of SmoothDamp for a float or a glm vector (the closed form
// of a critically damped spring with a polynomial stand-in for exp(-x)).
template <class T>
T SmoothDampStep(const T& current, const T& target, T& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    maxSpeed = std::fmax(0.0f, maxSpeed);
    if (!(smoothTime > 0.0f)) {
        // No spring: straight to the target, within the speed cap.
        const T toTarget = target - current;
        const float distance = glm::length(toTarget);
        const float maxStep = maxSpeed * deltaTime;
        if (distance <= maxStep) {
            velocity = T(0.0f);
            return target;
        }
        velocity = toTarget * (maxSpeed / distance);
        return current + velocity * deltaTime;
    }
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    T change = current - target;
    // The speed cap bounds how far the spring may reach in one smooth time.
    const float maxChange = maxSpeed * smoothTime;
    const float distance = glm::length(change);
    if (distance > maxChange) change = change * (maxChange / distance);
    const T reachable = current - change;
    const T temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    T output = reachable + (change + temp) * decay;
    // Past the target (the step crossed it): land on it.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = T(0.0f);
    }
    return output;
}

}  // namespace

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    return SmoothDampStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Mathf::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                          float maxSpeed, float deltaTime) {
    return SmoothDampStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Mathf::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                          float maxSpeed, float deltaTime) {
    return SmoothDampStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Quaternion QuaternionEuler(const Vector3& degrees) {
    const Vector3 r = degrees * Mathf::Deg2Rad;
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

static float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

Vector3 QuaternionToEuler(const Quaternion& qIn) {
    // Inverse of y * x * z: rotation matrix R = Ry Rx Rz.
    const Quaternion q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sx = -m[2][1];
    float x, y, z;
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(Mathf::Clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

}  // namespace engine
