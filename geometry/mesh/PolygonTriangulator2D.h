#pragma once
// Flat and extruded meshes of polygons: the constrained-Delaunay path (holes
// supported) or ear clipping of the outline (holes ignored, or bridged into
// the outline). Every path gives triangles clockwise in the scene's y-up
// frame.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace geometry {

class Polygon2D;

class PolygonTriangulator2D {
public:
    enum class Triangulation : std::int32_t {
        Advanced = 0,
        Legacy = 1,
        // Not a content setting: what a mesh falls back to when Advanced
        // fails, ear clipping that keeps the holes. Far from the values
        // content uses, so that a stray one still builds no mesh.
        EarClippingWithHoles = 256,
    };

    // Warning texts: a polygon below the minimum mesh area, and a polygon
    // that preparation left with fewer than 3 points or turned round (the
    // area goes between).
    static inline std::string tooSmallWarning =
        "PolygonTriangulator2D: polygon below the minimum mesh area; no mesh";
    static inline std::string unpreparedWarningStart =
        "PolygonTriangulator2D: preparation left fewer than 3 points or turned the outline round (area ";
    static inline std::string unpreparedWarningEnd = "); triangulating the polygon as it is";
    // An outline that removing close points left with fewer than 3 points.
    static inline std::string collapsedWarning =
        "PolygonTriangulator2D: removing close points left the outline with fewer than 3 points; ear "
        "clipping "
        "the polygon as it is";

    // A flat mesh, or null. Normalises the polygon in place.
    static std::shared_ptr<engine::Mesh> Triangulate2D(Polygon2D& polygon, const engine::Vector2& UVScale,
                                                       const engine::Vector2& UVOffset,
                                                       Triangulation triangulation);
    // The front at z = 0, a reversed back at `z` and side walls from 0 to
    // `zSize`, without texture coordinates; null for anything but Advanced.
    // Normalises the polygon and removes its close points in place.
    static std::shared_ptr<engine::Mesh> Triangulate3D(Polygon2D& polygon, float z,
                                                       const engine::Vector2& UVScale,
                                                       const engine::Vector2& UVOffset,
                                                       Triangulation triangulation, float zSize);
    // The Delaunay mesh of the polygon with its holes, after removing close
    // points from them in place; the ear-clipped mesh of the rings as given,
    // with a warning, when that leaves the outline with fewer than 3 points.
    static std::shared_ptr<engine::Mesh> PerformTriangulation(Polygon2D& polygon,
                                                              const engine::Vector2& UVScale,
                                                              const engine::Vector2& UVOffset);
};

}  // namespace geometry
