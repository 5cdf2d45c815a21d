#pragma once
// Splits a polygon with holes into convex parts that Box2D accepts: ear
// clipping, then greedy merging of neighbouring triangles while the union
// stays convex and within the vertex limit. Parts that would be slivers
// (tiny area, or corners closer than the weld distance) are dropped.

#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

class ConvexParts {
public:
    using Point = glm::dvec2;
    using Part = std::vector<Point>;  // counter-clockwise, strictly convex

    struct Options {
        int maxVertices = 8;          // Box2D's b2_maxPolygonVertices
        double weldDistance = 0.005;  // Box2D's b2_linearSlop
        double minArea = 0.005 * 0.005;
    };

    static std::vector<Part> Decompose(const std::vector<Point>& outline,
                                       const std::vector<std::vector<Point>>& holes, const Options& options);
    static std::vector<Part> Decompose(const std::vector<Point>& outline,
                                       const std::vector<std::vector<Point>>& holes) {
        return Decompose(outline, holes, Options{});
    }

    // Cleans one convex ring (either orientation; counter-clockwise after):
    // welds close corners, removes collinear ones and
    // answers false when what is left is a sliver.
    static bool CleanConvex(Part& part, const Options& options);
};

}  // namespace engine
