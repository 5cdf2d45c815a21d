/*
 * Keeps an outline ring, its holes as nested polygons, and a triangle list that stays empty until
 * a triangulation fills it.
 */
#pragma once

#include <vector>

#include "geometry/triangulation/Point.h"
#include "geometry/triangulation/Triangle.h"

namespace geometry::cdt {

// An outline with holes, and the triangles a TriangulationContext wrote
// into it.
class Polygon {
public:
    explicit Polygon(std::vector<Point> points) : points_(std::move(points)) {}

    void AddHole(Polygon hole) { holes_.push_back(std::move(hole)); }

    const std::vector<Point>& Points() const { return points_; }
    const std::vector<Polygon>& Holes() const { return holes_; }
    const std::vector<Triangle>& Triangles() const { return triangles_; }

private:
    // Gives the context write access to triangles_, which the public accessor exposes as
    // read-only.
    friend class TriangulationContext;

    std::vector<Point> points_;
    std::vector<Polygon> holes_;
    std::vector<Triangle> triangles_;
};

}  // namespace geometry::cdt
