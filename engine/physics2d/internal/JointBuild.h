#pragma once
// Private helpers of the joint kinds: checked values for Box2D.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics2d/internal/Physics2DState.h"

namespace engine::joint_build {

// A finite value not below `lo`, else `fallback`.
inline float AtLeast(float v, float lo, float fallback) {
    return std::isfinite(v) ? std::max(v, lo) : fallback;
}

inline bool CheckSetting(float v, const char* type, const char* field, bool allowNegative = true) {
    if (std::isfinite(v) && (allowNegative || v >= 0.0f)) return true;
    Log::Errorf("{}: {} must be finite{}", type, field, allowNegative ? "" : " and not negative");
    return false;
}

}  // namespace engine::joint_build
