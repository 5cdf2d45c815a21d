#pragma once
// Geometry of images: a plain quad, nine slices, tiles, and the filled kinds
// (horizontal, vertical and radial fills). Positions are local to the
// rectangle; uvs span `uv` (the sprite's part of its texture).

#include "engine/math/Math.h"
#include "engine/ui/UIMesh.h"

namespace engine {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class ImageMesh {
public:
    static void Simple(UIMesh& mesh, const Rect& rect, const Rect& uv, const Color& color);
    // border: left, bottom, right, top in local units (shrunk to fit);
    // uvBorder: the same in uv units.
    static void Sliced(UIMesh& mesh, const Rect& rect, const Rect& uv, Vector4 border,
                       const Vector4& uvBorder, bool fillCenter, const Color& color);
    // The sprite repeated at `tileSize` from the rectangle's bottom-left
    // corner; tiles at the top and right edges are cut, their uvs with them.
    static void Tiled(UIMesh& mesh, const Rect& rect, const Rect& uv, Vector2 tileSize, const Color& color);
    // amount is clamped to [0, 1] (not-a-number counts as 0). origin as the
    // engine numbers it per method: Horizontal Left 0 / Right 1; Vertical
    // Bottom 0 / Top 1; Radial90 BottomLeft 0, TopLeft 1, TopRight 2,
    // BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360
    // Bottom 0, Right 1, Top 2, Left 3.
    static void Filled(UIMesh& mesh, const Rect& rect, const Rect& uv, FillMethod method, float amount,
                       int origin, bool clockwise, const Color& color);
};

}  // namespace engine
