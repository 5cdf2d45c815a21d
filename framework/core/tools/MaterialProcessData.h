#pragma once
// One material property set by the post-processing component.

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace Corvane {

enum class EMaterialProcessData : std::int32_t {
    Color = 0,
    Vector3 = 1,
    Vector2 = 2,
    Vector4 = 3,
    Float = 4,
    Int = 5
};

struct MaterialProcessData {
    std::string name;  // the shader property name
    EMaterialProcessData type = EMaterialProcessData::Color;
    std::string value;
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector4 v4{0.0f};
    float f1 = 0.0f;
    std::int32_t intValue = 0;
};

}  // namespace Corvane
