#pragma once
// A copy of a polygon that shares nothing with it: new point objects, new
// outline and hole lists, holes and islands copied likewise. The slicing
// algorithms change the polygon they are given, so cached polygons are
// handed to them only as such a copy.

#include "geometry/shapes/Polygon2D.h"

namespace slicing {

geometry::Polygon2DPtr DeepCopy(const geometry::Polygon2D& polygon);

}  // namespace slicing
