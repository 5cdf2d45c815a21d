/*
 * Judges slicing results with small geometric routines of its own, so that an error in the sliced
 * output is not hidden by the same error in the check. CheckPieces walks the pieces, adds up their
 * signed areas and collects every problem in one string instead of stopping at the first.
 * MaterialArea supplies the area that sum is compared with, and the containment and crossing
 * helpers work directly on closed rings whose last point joins the first.
 */
#include "SliceChecks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "geometry/slice/HoleAssignment.h"

namespace geometry_tests {

namespace {

// Casts a ray towards +x and flips the answer at each edge it meets. For the square with corners
// (0,0) and (2,2) and the point (1,1), the edge at x = 0 fails 1 < 0 and the edge at x = 2 passes
// 1 < 2, so one flip gives true. An empty ring never enters the loop and gives false.
bool RingContains(const geometry::PointList& ring, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const auto& a = *ring[i];
        const auto& b = *ring[j];
        // The first condition demands ends on different sides of y, which also rules out a
        // horizontal edge and with it a division by zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Reduced to -1, 0 or 1 so that the product of two results tells whether two points lie on
// opposite sides; 0 means the three are collinear.
int Orientation(const geometry::Vector2D& a, const geometry::Vector2D& b, const geometry::Vector2D& c) {
    const double v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (v > 0) - (v < 0);
}

// The outline keeps its sign, so a piece wound the wrong way lowers the sum in CheckPieces instead
// of passing as positive area.
double PieceArea(const geometry::Polygon2D& piece) {
    double area = geometry::Polygon2D::SignedSum(*piece.points) * 0.5;
    for (const auto& hole : *piece.holes) area -= hole->GetArea();
    return area;
}

}  // namespace

std::string CheckPieces(geometry::Slice2D& result, double inputArea, bool clockwise) {
    std::ostringstream problems;
    double sum = 0.0;
    int index = 0;
    for (const auto& piece : result.GetPolygons()) {
        if (piece->points->size() < 3)
            problems << "piece " << index << " has " << piece->points->size() << " points; ";
        if (clockwise && !piece->IsClockwise()) problems << "piece " << index << " is not clockwise; ";
        for (const auto& hole : *piece->holes)
            if (clockwise && geometry::Polygon2D::SignedSum(*hole->points) < 0.0)
                problems << "a hole of piece " << index << " runs counter-clockwise; ";
        if (!AllFinite(*piece)) problems << "piece " << index << " has non-finite points; ";
        sum += PieceArea(*piece);
        ++index;
    }
    if (!result.GetPolygons().empty()) {
        const double error = std::fabs(sum - inputArea) / std::fabs(inputArea);
        // Written as a negated less-than so that a NaN error, as from NaN areas or 0 / 0, is
        // reported too.
        if (!(error < 1e-9))
            problems << "areas sum to " << sum << " for " << inputArea << " (" << error << "); ";
    }
    return problems.str();
}

double MaterialArea(const geometry::Polygon2D& polygon) {
    const geometry::PointList& outline = *polygon.points;
    double area = std::fabs(geometry::Polygon2D::SignedSum(outline) * 0.5);
    for (const auto& hole : *polygon.holes) {
        double x, y;
        // The order matters: x and y are uninitialised until InteriorPoint succeeds, and the short
        // circuit keeps them from being read when it fails.
        if (geometry::HoleAssignment::InteriorPoint(*hole->points, x, y) && RingContains(outline, x, y))
            area -= hole->GetArea();
    }
    return area;
}

// Edge i runs from point i - 1 to point i, with the modulo closing the ring. For (0,0), (2,2),
// (2,0), (0,2) the two diagonals cross and the result is true. Neighbouring edges share an end,
// which gives an orientation of 0 and so no proper crossing.
bool RingCrossesItself(const geometry::PointList& ring) {
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& a = *ring[(i + n - 1) % n];
        const auto& b = *ring[i];
        for (size_t j = i + 1; j < n; ++j) {
            const auto& c = *ring[(j + n - 1) % n];
            const auto& d = *ring[j];
            // Edges whose bounding boxes lie apart cannot cross, so they skip the four orientation
            // tests.
            if (std::max(c.x, d.x) < std::min(a.x, b.x) || std::min(c.x, d.x) > std::max(a.x, b.x) ||
                std::max(c.y, d.y) < std::min(a.y, b.y) || std::min(c.y, d.y) > std::max(a.y, b.y))
                continue;
            if (Orientation(a, b, c) * Orientation(a, b, d) < 0 &&
                Orientation(c, d, a) * Orientation(c, d, b) < 0)
                return true;
        }
    }
    return false;
}

// Calls itself on each hole, which is how holes nested at deeper levels are reached.
bool AllFinite(const geometry::Polygon2D& polygon) {
    for (const auto& p : *polygon.points)
        if (!std::isfinite(p->x) || !std::isfinite(p->y)) return false;
    for (const auto& hole : *polygon.holes)
        if (!AllFinite(*hole)) return false;
    return true;
}

bool InMaterial(const geometry::Polygon2D& polygon, double x, double y) {
    if (!RingContains(*polygon.points, x, y)) return false;
    for (const auto& hole : *polygon.holes)
        if (RingContains(*hole->points, x, y)) return false;
    return true;
}

}  // namespace geometry_tests
