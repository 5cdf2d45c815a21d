/*
 * Describes one shader property as a name, a type tag and separate value members, and passes them
 * all to a field visitor.
 */
#pragma once
// One material property set by the post-processing component.

#include <cstdint>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/math/Math.h"

namespace Corvane {

// The numbers are written out, so reordering the lines changes no value. Vector3 is 1 and Vector2
// is 2, not the order their names suggest.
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
    // The value members are separate, not a union, so setting one leaves the others unchanged.
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector4 v4{0.0f};
    float f1 = 0.0f;
    std::int32_t intValue = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("type", type);
        v.Field("value", value);
        v.Field("color", color);
        v.Field("v4", v4);
        v.Field("f1", f1);
        v.Field("intValue", intValue);
    }
};

}  // namespace Corvane
