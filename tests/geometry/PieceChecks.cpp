/*
 * Judges the pieces of a cut in two ways, by their shape and by sampled coverage, and reports in
 * text so that a test can compare the result with an empty string. The shape check gathers the
 * problems of all pieces, while the coverage check stops at the first bad sample. Coverage draws
 * random points, drops those too close to the input's edges or to the listed points and lines, and
 * counts how many pieces hold each of the rest. All edge and line distances come down to one
 * point-to-segment function.
 */
#include "PieceChecks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "SliceChecks.h"

namespace geometry_tests {

namespace {

double SegmentDistance(const geometry::Vector2D& a, const geometry::Vector2D& b, double x, double y) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // An edge whose ends coincide has length 0; t = 0 then measures to that point instead of
    // dividing by zero.
    double t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

double RingDistance(const geometry::PointList& ring, double x, double y) {
    // A ring without points keeps INFINITY, so it never wins a minimum and never causes a sample
    // to be skipped.
    double best = INFINITY;
    for (size_t i = 0; i < ring.size(); ++i)
        best = std::min(best, SegmentDistance(*ring[(i + ring.size() - 1) % ring.size()], *ring[i], x, y));
    return best;
}

}  // namespace

std::string CheckShapes(const geometry::PolygonList& pieces) {
    std::ostringstream problems;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const geometry::Polygon2D& piece = *pieces[i];
        if (piece.points->size() < 3)
            problems << "piece " << i << " has " << piece.points->size() << " points; ";
        if (!AllFinite(piece)) problems << "piece " << i << " has non-finite points; ";
        if (!piece.IsClockwise()) problems << "piece " << i << " is not clockwise; ";
        // Holes run clockwise like the outline. A sum of exactly 0 passes, as only a negative one
        // counts as counter-clockwise.
        for (const auto& hole : *piece.holes)
            if (geometry::Polygon2D::SignedSum(*hole->points) < 0.0)
                problems << "a hole of piece " << i << " runs counter-clockwise; ";
        if (RingCrossesItself(*piece.points)) problems << "the outline of piece " << i << " crosses itself; ";
    }
    return problems.str();
}

double BoundaryDistance(const geometry::Polygon2D& polygon, double x, double y) {
    double best = RingDistance(*polygon.points, x, y);
    for (const auto& hole : *polygon.holes) best = std::min(best, RingDistance(*hole->points, x, y));
    return best;
}

std::string CheckCoverage(const geometry::Polygon2D& input, const geometry::PolygonList& pieces,
                          const CoverageCheck& check, std::mt19937& rng) {
    const engine::Rect bounds = input.GetBounds();
    // One unit more on each side lets samples fall outside the input too, where no piece may hold
    // them.
    std::uniform_real_distribution<double> ux(bounds.xMin() - 1.0, bounds.xMax() + 1.0);
    std::uniform_real_distribution<double> uy(bounds.yMin() - 1.0, bounds.yMax() + 1.0);
    std::ostringstream problems;
    for (int i = 0; i < check.samples; ++i) {
        const double x = ux(rng), y = uy(rng);
        // A skipped sample is not drawn again, so fewer than `samples` points may be judged.
        if (BoundaryDistance(input, x, y) < check.margin) continue;
        const bool nearPoint = std::any_of(check.near.begin(), check.near.end(), [&](const auto& p) {
            return std::hypot(p->x - x, p->y - y) < check.margin;
        });
        const bool nearLine = std::any_of(check.lines.begin(), check.lines.end(), [&](const auto& line) {
            // Starts at the second point: a line of one point has no segment and leaves nothing
            // out.
            for (size_t k = 1; k < line.size(); ++k)
                if (SegmentDistance(*line[k - 1], *line[k], x, y) < check.margin) return true;
            return false;
        });
        if (nearPoint || nearLine) continue;
        int holders = 0;
        for (const auto& piece : pieces) holders += InMaterial(*piece, x, y) ? 1 : 0;
        const bool material = InMaterial(input, x, y);
        // In the material, conserving asks for exactly 1 holder and otherwise 0 or 1 will do.
        // Outside it both forms ask for 0.
        const bool sound = check.conserves ? holders == (material ? 1 : 0) : holders <= (material ? 1 : 0);
        if (!sound) {
            problems << "(" << x << ", " << y << ") is in " << holders << " pieces, material: " << material
                     << "; ";
            break;
        }
    }
    return problems.str();
}

}  // namespace geometry_tests
