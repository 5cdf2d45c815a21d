/*
 * Cuts a polygon with holes into convex pieces that each fit one Box2D polygon. Decompose works on
 * triangles of indices into one shared point list, so a common edge is found by comparing
 * integers, and joins neighbours while the result stays convex. The pieces are then copied out as
 * coordinates and passed through CleanConvex, which tidies each or rejects it.
 */
#include "engine/physics2d/ConvexParts.h"

#include <algorithm>
#include <cmath>

#include "engine/math/EarClipping.h"

namespace engine {
namespace {

using Point = ConvexParts::Point;

double Cross(const Point& o, const Point& a, const Point& b) {
    // Twice the signed area of the triangle, positive for a left turn: (0, 0), (1, 0), (1, 1)
    // gives 1.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool IsConvex(const std::vector<int>& poly, const std::vector<Point>& pts) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& a = pts[poly[(i + n - 1) % n]];
        const Point& b = pts[poly[i]];
        const Point& c = pts[poly[(i + 1) % n]];
        // Scaling the limit by both edge lengths makes it a bound on the sine of the turn,
        // independent of polygon size. Straight runs and tiny right turns from rounding still
        // count as convex.
        if (Cross(a, b, c) < -1e-12 * (glm::length(b - a) * glm::length(c - b) + 1e-300)) return false;
    }
    return true;
}

// Corners that are not collinear with their neighbours.
int CornerCount(const std::vector<int>& poly, const std::vector<Point>& pts) {
    const size_t n = poly.size();
    int count = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point& a = pts[poly[(i + n - 1) % n]];
        const Point& b = pts[poly[i]];
        const Point& c = pts[poly[(i + 1) % n]];
        // Collinear points are left out of the count because CleanConvex removes them later, so
        // they should not block a merge.
        if (std::fabs(Cross(a, b, c)) > 1e-12 * (glm::length(b - a) * glm::length(c - b) + 1e-300)) ++count;
    }
    return count;
}

// Merges q into p across the shared edge p[i] -> p[i+1] (q holds it reversed
// at q[j+1] -> q[j]).
std::vector<int> Merge(const std::vector<int>& p, size_t i, const std::vector<int>& q, size_t j) {
    std::vector<int> out;
    const size_t np = p.size(), nq = q.size();
    // p from p[i+1] around to p[i], then q's vertices strictly between.
    for (size_t k = 0; k < np; ++k) out.push_back(p[(i + 1 + k) % np]);
    // Starts at 2 because q[j] and q[j+1] are already present from p. For p = {0, 1, 2}, i = 1 and
    // q = {2, 1, 3}, j = 0, the result is {2, 0, 1, 3}.
    for (size_t k = 2; k < nq; ++k) out.push_back(q[(j + k) % nq]);
    return out;
}

}  // namespace

// The caller's ring receives the cleaned points on success; after a false answer it may still have
// been reversed.
bool ConvexParts::CleanConvex(Part& part, const Options& options) {
    const double weld2 = options.weldDistance * options.weldDistance;
    if (EarClipping::SignedArea2(part) < 0.0) std::reverse(part.begin(), part.end());
    Part welded;
    for (const Point& p : part) {
        if (!welded.empty()) {
            const Point d = p - welded.back();
            // Distance is taken from the last point kept, not the last one read, so a run of close
            // points collapses to its first.
            if (d.x * d.x + d.y * d.y <= weld2) continue;
        }
        welded.push_back(p);
    }
    // The ring is closed, so the end must also be welded against the start.
    while (welded.size() > 1) {
        const Point d = welded.front() - welded.back();
        if (d.x * d.x + d.y * d.y > weld2) break;
        welded.pop_back();
    }
    bool changed = true;
    while (changed && welded.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < welded.size(); ++i) {
            const size_t n = welded.size();
            const Point& a = welded[(i + n - 1) % n];
            const Point& b = welded[i];
            const Point& c = welded[(i + 1) % n];
            // Drops right turns as well as straight corners. Each removal changes the angles of
            // both neighbours, so the scan starts over until a full pass removes nothing.
            if (Cross(a, b, c) <= 1e-9 * (glm::length(b - a) * glm::length(c - b))) {
                welded.erase(welded.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    if (welded.size() < 3 || static_cast<int>(welded.size()) > options.maxVertices) return false;
    // SignedArea2 is twice the area, hence the half.
    if (EarClipping::SignedArea2(welded) * 0.5 < options.minArea) return false;
    // Every pair of corners must stay apart, not only neighbours.
    for (size_t i = 0; i < welded.size(); ++i)
        for (size_t j = i + 1; j < welded.size(); ++j) {
            const Point d = welded[i] - welded[j];
            if (d.x * d.x + d.y * d.y <= weld2) return false;
        }
    part = std::move(welded);
    return true;
}

std::vector<ConvexParts::Part> ConvexParts::Decompose(const std::vector<Point>& outline,
                                                      const std::vector<std::vector<Point>>& holes,
                                                      const Options& options) {
    const EarClipping::Result clipped = EarClipping::Triangulate(outline, holes);
    const std::vector<Point>& pts = clipped.points;
    std::vector<std::vector<int>> polys;
    polys.reserve(clipped.triangles.size());
    for (const auto& t : clipped.triangles) polys.push_back({t[0], t[1], t[2]});

    // Greedy merging across shared edges.
    bool merged = true;
    // Each merge removes one polygon, so the loop ends; it restarts after each because indices and
    // neighbours have shifted.
    while (merged) {
        merged = false;
        for (size_t a = 0; a < polys.size() && !merged; ++a) {
            for (size_t i = 0; i < polys[a].size() && !merged; ++i) {
                const int u = polys[a][i], v = polys[a][(i + 1) % polys[a].size()];
                for (size_t b = a + 1; b < polys.size() && !merged; ++b) {
                    const auto& q = polys[b];
                    for (size_t j = 0; j < q.size(); ++j) {
                        // Neighbours wound the same way run along their common edge in opposite
                        // directions, so u to v here must be v to u in q.
                        if (q[j] != v || q[(j + 1) % q.size()] != u) continue;
                        auto m = Merge(polys[a], i, q, j);
                        if (IsConvex(m, pts) && CornerCount(m, pts) <= options.maxVertices) {
                            polys[a] = std::move(m);
                            // Since b is greater than a, erasing it leaves polys[a] in place. The
                            // reference q is invalid from here on, and the break below leaves the
                            // loop before it is read again.
                            polys.erase(polys.begin() + static_cast<long>(b));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }

    std::vector<Part> out;
    for (const auto& poly : polys) {
        Part part;
        for (int idx : poly) part.push_back(pts[idx]);
        if (CleanConvex(part, options)) out.push_back(std::move(part));
    }
    return out;
}

}  // namespace engine
