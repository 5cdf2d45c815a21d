#pragma once

#include <vector>

#include "geometry/triangulation/ConstrainedDelaunay.h"
#include "geometry/triangulation/Point.h"
#include "geometry/triangulation/Polygon.h"

namespace geometry::cdt {

// Runs a constrained Delaunay triangulation of one polygon with holes:
// Prepare takes the polygon's rings, Triangulate writes the triangles into
// that polygon (which must outlive the call). Where ring edges cross, the
// triangles use points made there, each with an identifier of its own.
// Failures throw TriangulationError; the polygon then has no triangles.
class TriangulationContext {
public:
    void Prepare(Polygon& polygon);
    void Triangulate();

private:
    void AddRing(const std::vector<Point>& points, bool hole);

    Polygon* polygon_ = nullptr;
    std::vector<Point> points_;
    std::vector<double> xs_, ys_;
    std::vector<Ring> rings_;
    ConstrainedDelaunay triangulation_;
};

}  // namespace geometry::cdt
