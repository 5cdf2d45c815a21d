#pragma once
// A point of a merge stretch with its kind.

#include <cstdint>

#include "geometry/shapes/Vector2D.h"

namespace geometry {

class MergeCollisionPoint {
public:
    enum class Type : std::int32_t {
        Crossing = 0,  // the stretch crosses the outline or a hole here
        Outside = 1,   // a point of the stretch outside the material
    };

    Vector2DPtr point;
    Type type = Type::Crossing;
};

}  // namespace geometry
