#pragma once
// Checks on triangulated meshes: winding, area and coverage of a polygon's
// material.

#include <set>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "geometry/shapes/Polygon2D.h"

namespace geometry_tests {

// Twice the signed area of triangle t in the y-up frame (negative: clockwise).
double TwiceSignedArea(const engine::Mesh& mesh, std::size_t t);

// Empty when every triangle is clockwise and not degenerate, else which is not.
std::string CheckClockwise(const engine::Mesh& mesh);

// The sum of the triangles' areas.
double MeshArea(const engine::Mesh& mesh);

// Triangles that hold (x, y) strictly inside.
int Covering(const engine::Mesh& mesh, double x, double y);

// Empty when seeded random points of the polygon's bounds are covered
// exactly once where they lie in the material and never elsewhere; points
// closer than `margin` to a ring edge are not judged.
std::string CheckCoverage(const engine::Mesh& mesh, const geometry::Polygon2D& polygon, double margin,
                          int samples = 2000);

// The triangles as sets of vertex positions, to compare meshes whose
// vertex order differs.
std::multiset<std::vector<std::pair<float, float>>> TriangleSet(const engine::Mesh& mesh);

}  // namespace geometry_tests

namespace geometry_tests {

// Empty when every triangle of the mesh lies in the polygon's material: its
// corners, edge midpoints and centroid are in the material or closer than
// `tolerance` to a ring edge. Else the farthest stray point.
std::string CheckInside(const engine::Mesh& mesh, const geometry::Polygon2D& polygon, double tolerance);

}  // namespace geometry_tests
