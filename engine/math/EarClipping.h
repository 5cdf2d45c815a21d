#pragma once
// Triangulation of a simple polygon with holes by ear clipping. Holes are
// bridged into the outline first, so the result covers the outline minus the
// holes. Degenerate corners (repeated points, collinear runs, spikes) add no
// area and are dropped. When no corner is a clean ear (self-crossing or
// self-touching input) it stops or forces its way on, as asked; either way
// it always terminates.

#include <array>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

class EarClipping {
public:
    using Point = glm::dvec2;
    using Triangle = std::array<int, 3>;  // indices into the point list, counter-clockwise

    enum class WhenStuck {
        Force,  // clip the next convex corner, or drop a corner, and go on
        Stop,   // return the triangles found so far
    };

    struct Result {
        std::vector<Point> points;  // the outline's points, then each hole's in order
        std::vector<Triangle> triangles;
        bool complete = true;  // false when it stopped, or forced its way, without a clean ear
    };

    // Either orientation is accepted for the outline and for each hole.
    // Holes of fewer than 3 points keep their points but are not bridged.
    static Result Triangulate(const std::vector<Point>& outline, const std::vector<std::vector<Point>>& holes,
                              WhenStuck whenStuck = WhenStuck::Force);

    // Twice the signed area (positive when counter-clockwise).
    static double SignedArea2(const std::vector<Point>& ring);

    // Whether p lies inside or on the border of the counter-clockwise
    // triangle a, b, c.
    static bool InTriangle(const Point& p, const Point& a, const Point& b, const Point& c);
};

}  // namespace engine
