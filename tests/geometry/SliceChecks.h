#pragma once
// Checks shared by the slicing tests: what every set of pieces must satisfy.

#include <string>

#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace geometry_tests {

// Whether the pieces of `result` are sound for an input whose material has
// the signed area `inputArea` (see MaterialArea): at least 3 points each,
// finite coordinates, clockwise outlines and no counter-clockwise hole
// (unless `clockwise` is false) and signed areas that sum to the input's (relative
// error below 1e-9). Empty when they are, else what failed.
std::string CheckPieces(geometry::Slice2D& result, double inputArea, bool clockwise = true);

// The input's material once normalised: the signed area of its outline (a
// loop of a self-crossing outline counts against it) less the holes that lie inside the outline (a hole drawn
// outside removes nothing).
double MaterialArea(const geometry::Polygon2D& polygon);

// Whether two edges of the ring cross properly (touching does not count).
bool RingCrossesItself(const geometry::PointList& ring);

// Whether every point of the outline and of each hole (nested holes
// included) has finite coordinates.
bool AllFinite(const geometry::Polygon2D& polygon);

// Even-odd containment of a point in a piece's material (outline less
// holes), independent of the code under test.
bool InMaterial(const geometry::Polygon2D& polygon, double x, double y);

}  // namespace geometry_tests
