/*
 * Refuses a texture scale that Coordinate could not usefully divide by; a negative side passes and
 * mirrors the texture along that axis.
 */
#include "geometry/mesh/TextureMapping.h"

#include <cmath>

#include "engine/core/Log.h"

namespace geometry {

bool TextureMapping::CheckScale(const engine::Vector2& scale, std::string_view caller) {
    if (std::isfinite(scale.x) && std::isfinite(scale.y) && scale.x != 0.0f && scale.y != 0.0f) return true;
    engine::Log::Errorf("{}: texture scale ({}, {}) must be finite and non-zero; no mesh is made", caller,
                        scale.x, scale.y);
    return false;
}

}  // namespace geometry
