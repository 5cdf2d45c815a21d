/*
 * Adds up one cross term per edge and halves the magnitude of the sum.
 */
#include "framework/tools/shapes/PolygonAreaUtil.h"

#include <cmath>
#include <cstddef>

namespace Corvane {

double PolygonAreaUtil::ComputePolygonArea(const std::vector<engine::Vector2>& points) {
    const std::size_t n = points.size();
    if (n < 3) return 0.0;
    // The square (0,0), (2,0), (2,2), (0,2) gives the terms 0, 4, 4, 0 and so the area 4.
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vector2& a = points[i];
        const engine::Vector2& b = points[(i + 1) % n];
        const float term = a.x * b.y - a.y * b.x;
        sum += term;
    }
    return std::abs(sum / 2.0);
}

}  // namespace Corvane
