#pragma once
// The planar texture mapping of the triangulated meshes: with the texture's
// world size S and an offset O, (x, y) maps to
// (O.x + (x / S.x + 0.5), O.y + (y / S.y + 0.5)).

#include <string_view>

#include "engine/math/Math.h"

namespace geometry {

class TextureMapping {
public:
    static engine::Vector2 Coordinate(const engine::Vector2& p, const engine::Vector2& scale,
                                      const engine::Vector2& offset) {
        return {offset.x + (p.x / scale.x + 0.5f), offset.y + (p.y / scale.y + 0.5f)};
    }
    // False, with an error line naming `caller`, for a scale with a zero or
    // non-finite side (it would give non-finite coordinates).
    static bool CheckScale(const engine::Vector2& scale, std::string_view caller);
};

}  // namespace geometry
