#pragma once
// Checks for the pieces of the free-hand slices and merges, whose outlines
// run through points moved up to 0.011 off the crossings: material is kept
// only away from the input's boundary and from the crossings.

#include <random>
#include <string>
#include <vector>

#include "geometry/shapes/Polygon2D.h"

namespace geometry_tests {

// Each piece: at least 3 points, finite, clockwise outline and holes, an
// outline that does not cross itself. Empty when sound, else what failed.
std::string CheckShapes(const geometry::PolygonList& pieces);

// Distance from (x, y) to the nearest edge of the outline or of a hole.
double BoundaryDistance(const geometry::Polygon2D& polygon, double x, double y);

struct CoverageCheck {
    // Points nearer than this to the input's boundary, to one of `near` or
    // to a segment of one of `lines` are left out.
    double margin = 0.02;
    geometry::PointList near;
    std::vector<geometry::PointList> lines;
    // Every point of the input's material lies in a piece (else only: in at
    // most one piece, and only where the input has material).
    bool conserves = true;
    int samples = 200;
};

// Samples the input's bounds: no point lies in two pieces, none in a piece
// outside the input's material, and (when conserving) each point of the
// material in one piece.
std::string CheckCoverage(const geometry::Polygon2D& input, const geometry::PolygonList& pieces,
                          const CoverageCheck& check, std::mt19937& rng);

}  // namespace geometry_tests
