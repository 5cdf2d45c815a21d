#pragma once
// A point of a free-hand stretch with its kind.

#include <cstdint>

#include "geometry/shapes/Vector2D.h"

namespace geometry {

class ComplexCollisionPoint {
public:
    enum class Type : std::int32_t {
        Crossing = 0,  // the stretch crosses the outline or a hole here
        Inside = 1,    // a point of the stretch in the material
        Reserved2 = 2,
    };

    Vector2DPtr point;
    Type type = Type::Crossing;
};

}  // namespace geometry
