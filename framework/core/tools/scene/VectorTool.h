#pragma once
// Small vector helpers over the engine's types.

#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace Corvane {

// Which position GetVector3Ary reads: world, or local to the parent (Self).
enum class Space { World, Self };

class VectorTool {
public:
    // Centre of the rectangle.
    static engine::Vector3 ToV3(const engine::Rect& r);
    static engine::Vector2 ToV2(const engine::Rect& r);
    static engine::Vector2 ToV2(const engine::Vector3& v) { return {v.x, v.y}; }
    // Subtracts or adds val to every component.
    static engine::Vector3 Sub(const engine::Vector3& v, float val) { return v - engine::Vector3(val); }
    static engine::Vector2 Sub(const engine::Vector2& v, float val) { return v - engine::Vector2(val); }
    static engine::Vector3 Add(const engine::Vector3& v, float val) { return v + engine::Vector3(val); }
    static engine::Vector2 Add(const engine::Vector2& v, float val) { return v + engine::Vector2(val); }
    // One position per transform, in order.
    static std::vector<engine::Vector3> GetVector3Ary(const std::vector<engine::Transform*>& tf, Space space);
};

}  // namespace Corvane
