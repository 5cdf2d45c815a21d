#pragma once
// Triangulation of a simple polygon with holes by ear clipping. Holes are
// bridged into the outline first, so the result covers the outline minus the
// holes. Degenerate input (repeated points, collinear runs, spikes) never
// stops it: such vertices are dropped and it always terminates.

#include <array>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

class EarClipping {
public:
    using Point = glm::dvec2;
    using Triangle = std::array<int, 3>;  // indices into the point list, counter-clockwise

    // `points` receives the outline's points followed by every hole's points;
    // the triangles index into it. Either orientation is accepted.
    static std::vector<Triangle> Triangulate(const std::vector<Point>& outline,
                                             const std::vector<std::vector<Point>>& holes,
                                             std::vector<Point>& points);

    // Twice the signed area (positive when counter-clockwise).
    static double SignedArea2(const std::vector<Point>& ring);
};

}  // namespace engine
