#pragma once
// Engine maths: float vectors, quaternions and matrices (glm underneath),
// rectangles, bounds and colours, with the engine's conventions: y up,
// angles in degrees where the engine API says so, rotations as quaternions.

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
// Angle in degrees wrapped to (-180, 180].
float DeltaAngle(float current, float target);

// Moves `current` toward `target` like a critically damped spring that
// takes about `smoothTime` seconds, never faster than `maxSpeed` (units a
// second; Infinity for no cap) and never past the target. `velocity` is the
// caller's state between calls (start it at zero). A smooth time of zero or
// less moves straight at the target, at most maxSpeed * deltaTime a step; a
// `deltaTime` of zero or less changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
}  // namespace Mathf

// Rotation helpers in degrees, applied in the engine's z, x, y order.
Quaternion QuaternionEuler(const Vector3& degrees);
inline Quaternion QuaternionEuler(float x, float y, float z) {
    return QuaternionEuler(Vector3(x, y, z));
}
Vector3 QuaternionToEuler(const Quaternion& q);  // degrees, each in [0, 360)
inline Quaternion QuaternionIdentity() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

inline float Magnitude(const Vector2& v) {
    return glm::length(v);
}
inline float Magnitude(const Vector3& v) {
    return glm::length(v);
}
inline bool IsFinite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline Vector2 Normalized(const Vector2& v) {
    const float m = glm::length(v);
    return m > 1e-5f ? v / m : Vector2(0.0f);
}
inline Vector3 Normalized(const Vector3& v) {
    const float m = glm::length(v);
    return m > 1e-5f ? v / m : Vector3(0.0f);
}

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle: corner (x, y) with y up, width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    bool operator==(const Rect&) const = default;
};

// Axis-aligned box by centre and extents.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

}  // namespace engine
