#include "engine/math/EarClipping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Point = EarClipping::Point;

double Cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Same(const Point& a, const Point& b) {
    return a.x == b.x && a.y == b.y;
}

// A corner a, b, c that adds no area: a repeated point or a turn too small
// to tell from a straight run.
bool Degenerate(const Point& a, const Point& b, const Point& c) {
    return Same(a, b) || Same(b, c) ||
           std::fabs(Cross(a, b, c)) <= 1e-14 * (glm::length(b - a) * glm::length(c - b) + 1e-300);
}

// Whether `m` lies inside the wedge of the ring at vertex `v` (prev `p`, next
// `n`, counter-clockwise ring), so that a bridge v-m leaves into the interior.
bool InWedge(const Point& p, const Point& v, const Point& n, const Point& m) {
    if (Cross(p, v, n) >= 0.0)  // convex corner
        return Cross(v, n, m) >= 0.0 && Cross(p, v, m) >= 0.0;
    return !(Cross(v, n, m) < 0.0 && Cross(p, v, m) < 0.0);
}

// Splices the hole (indices, clockwise) into the ring through a bridge from
// the hole's rightmost vertex to a visible ring vertex.
void Bridge(std::vector<int>& ring, const std::vector<int>& hole, const std::vector<Point>& pts) {
    if (hole.empty()) return;
    size_t mi = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (pts[hole[i]].x > pts[hole[mi]].x) mi = i;
    const Point m = pts[hole[mi]];

    // Nearest crossing of the ray from m towards +x with a ring edge.
    const size_t n = ring.size();
    double bestX = std::numeric_limits<double>::infinity();
    int candidate = -1;  // ring position of the chosen vertex
    for (size_t i = 0; i < n; ++i) {
        const Point& a = pts[ring[i]];
        const Point& b = pts[ring[(i + 1) % n]];
        if ((a.y > m.y) == (b.y > m.y) && !(a.y == m.y || b.y == m.y)) continue;
        if (a.y == b.y) {
            if (a.y != m.y) continue;
            const double x = std::min(a.x, b.x);
            if (x >= m.x && x < bestX) {
                bestX = x;
                candidate = static_cast<int>(a.x < b.x ? i : (i + 1) % n);
            }
            continue;
        }
        const double t = (m.y - a.y) / (b.y - a.y);
        if (t < 0.0 || t > 1.0) continue;
        const double x = a.x + t * (b.x - a.x);
        if (x < m.x || x >= bestX) continue;
        bestX = x;
        if (t == 0.0)
            candidate = static_cast<int>(i);
        else if (t == 1.0)
            candidate = static_cast<int>((i + 1) % n);
        else
            candidate = static_cast<int>(a.x > b.x ? i : (i + 1) % n);
    }

    if (candidate >= 0 && std::isfinite(bestX)) {
        // A reflex ring vertex inside the triangle (m, hit, candidate) would
        // block the view: take the one closest in angle to the ray instead.
        const Point hit(bestX, m.y);
        const Point c = pts[ring[candidate]];
        double bestTan = std::numeric_limits<double>::infinity();
        double bestDist = std::numeric_limits<double>::infinity();
        const bool degenerateTri = std::fabs(Cross(m, hit, c)) == 0.0;
        if (!degenerateTri) {
            const bool ccw = Cross(m, hit, c) > 0.0;
            for (size_t i = 0; i < n; ++i) {
                const Point& v = pts[ring[i]];
                if (Same(v, c) || Same(v, m)) continue;
                const Point& pv = pts[ring[(i + n - 1) % n]];
                const Point& nv = pts[ring[(i + 1) % n]];
                if (Cross(pv, v, nv) >= 0.0) continue;  // convex: cannot block
                const bool inside =
                    ccw ? EarClipping::InTriangle(v, m, hit, c) : EarClipping::InTriangle(v, m, c, hit);
                if (!inside || v.x < m.x) continue;
                const double tanA = std::fabs(v.y - m.y) / std::max(v.x - m.x, 1e-300);
                const double dist = glm::length(v - m);
                if (tanA < bestTan || (tanA == bestTan && dist < bestDist)) {
                    bestTan = tanA;
                    bestDist = dist;
                    candidate = static_cast<int>(i);
                }
            }
        }
    } else {
        // No crossing (the hole is not inside): bridge to the nearest vertex.
        double best = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < n; ++i) {
            const double d = glm::length(pts[ring[i]] - m);
            if (d < best) {
                best = d;
                candidate = static_cast<int>(i);
            }
        }
    }
    if (candidate < 0) return;

    // The chosen vertex may occur twice after earlier bridges: take the
    // occurrence whose wedge holds m.
    const int target = ring[candidate];
    for (size_t i = 0; i < n; ++i) {
        if (ring[i] != target && !Same(pts[ring[i]], pts[target])) continue;
        if (InWedge(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]], m)) {
            candidate = static_cast<int>(i);
            break;
        }
    }

    std::vector<int> spliced;
    spliced.reserve(n + hole.size() + 2);
    spliced.insert(spliced.end(), ring.begin(), ring.begin() + candidate + 1);
    for (size_t k = 0; k <= hole.size(); ++k) spliced.push_back(hole[(mi + k) % hole.size()]);
    spliced.push_back(ring[candidate]);
    spliced.insert(spliced.end(), ring.begin() + candidate + 1, ring.end());
    ring = std::move(spliced);
}

}  // namespace

double EarClipping::SignedArea2(const std::vector<Point>& ring) {
    double a = 0.0;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& p = ring[i];
        const Point& q = ring[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool EarClipping::InTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
    return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

EarClipping::Result EarClipping::Triangulate(const std::vector<Point>& outline,
                                             const std::vector<std::vector<Point>>& holes,
                                             WhenStuck whenStuck) {
    Result result;
    std::vector<Point>& points = result.points;
    std::vector<Triangle>& out = result.triangles;
    points.insert(points.end(), outline.begin(), outline.end());
    for (const auto& h : holes) points.insert(points.end(), h.begin(), h.end());
    if (outline.size() < 3) return result;

    std::vector<int> ring(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) ring[i] = static_cast<int>(i);
    if (SignedArea2(outline) < 0.0) std::reverse(ring.begin(), ring.end());

    // Holes run clockwise; bridge them from right to left.
    std::vector<std::vector<int>> holeRings;
    int first = static_cast<int>(outline.size());
    for (const auto& h : holes) {
        std::vector<int> idx(h.size());
        for (size_t i = 0; i < h.size(); ++i) idx[i] = first + static_cast<int>(i);
        first += static_cast<int>(h.size());
        if (h.size() < 3) continue;
        if (SignedArea2(h) > 0.0) std::reverse(idx.begin(), idx.end());
        holeRings.push_back(std::move(idx));
    }
    auto maxX = [&](const std::vector<int>& r) {
        double x = -std::numeric_limits<double>::infinity();
        for (int i : r) x = std::max(x, points[i].x);
        return x;
    };
    std::sort(holeRings.begin(), holeRings.end(),
              [&](const std::vector<int>& a, const std::vector<int>& b) { return maxX(a) > maxX(b); });
    for (const auto& h : holeRings) Bridge(ring, h, points);

    // Ear clipping over a circular list.
    const int n = static_cast<int>(ring.size());
    std::vector<int> prev(n), next(n);
    for (int i = 0; i < n; ++i) {
        prev[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    auto P = [&](int i) -> const Point& { return points[ring[i]]; };
    int remaining = n;
    int cur = 0;
    int sinceEar = 0;
    auto remove = [&](int i) {
        next[prev[i]] = next[i];
        prev[next[i]] = prev[i];
        --remaining;
        sinceEar = 0;
    };

    while (remaining > 3) {
        const int p = prev[cur], nx = next[cur];
        const Point &a = P(p), &b = P(cur), &c = P(nx);
        if (Degenerate(a, b, c)) {
            remove(cur);
            cur = nx;
            continue;
        }
        bool ear = Cross(a, b, c) > 0.0;
        if (ear) {
            for (int k = next[nx]; k != p; k = next[k]) {
                const Point& q = P(k);
                if (Same(q, a) || Same(q, b) || Same(q, c)) continue;
                if (InTriangle(q, a, b, c)) {
                    ear = false;
                    break;
                }
            }
        }
        if (ear) {
            out.push_back({ring[p], ring[cur], ring[nx]});
            remove(cur);
            cur = nx;
            continue;
        }
        cur = nx;
        if (++sinceEar > remaining) {
            result.complete = false;
            if (whenStuck == WhenStuck::Stop) return result;
            // Clip the first convex corner, or drop a corner, so that the
            // loop always ends.
            int k = cur;
            bool clipped = false;
            for (int s = 0; s < remaining; ++s, k = next[k]) {
                if (Cross(P(prev[k]), P(k), P(next[k])) > 0.0) {
                    out.push_back({ring[prev[k]], ring[k], ring[next[k]]});
                    cur = next[k];
                    remove(k);
                    clipped = true;
                    break;
                }
            }
            if (!clipped) {
                cur = next[k];
                remove(k);
            }
        }
    }
    if (remaining == 3) {
        const int p = prev[cur], nx = next[cur];
        if (Cross(P(p), P(cur), P(nx)) > 0.0)
            out.push_back({ring[p], ring[cur], ring[nx]});
        else if (!Degenerate(P(p), P(cur), P(nx)))
            result.complete = false;  // the last corner turns the wrong way
    }
    return result;
}

}  // namespace engine
