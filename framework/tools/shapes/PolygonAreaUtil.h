#pragma once
// The area of a 2D outline by the shoelace formula.

#include <vector>

#include "engine/math/Math.h"

namespace Corvane {

class PolygonAreaUtil {
public:
    // The unsigned area of the outline through `points` (either winding;
    // the last point joins the first), 0 for fewer than 3 points. Each
    // cross term is taken in single precision and summed in double; a
    // self-intersecting outline gives its net area.
    static double ComputePolygonArea(const std::vector<engine::Vector2>& points);
};

}  // namespace Corvane
