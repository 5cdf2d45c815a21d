/*
 * Turns rings of plain coordinates into a library polygon, has it triangulated and judges the
 * triangles against those same rings. A test passes one Shape through MakePolygon and
 * TriangulatePolygon, then hands both the shape and the polygon to ExpectValidTriangulation with
 * the area it expects. That area can come from MaterialArea for simple shapes or from WindingArea
 * when rings cross or overlap. Points are matched by id, and a point whose id is not among the
 * input's must lie near a ring edge, within a tolerance that the later checks share.
 */
#pragma once

// Builds library polygons from plain rings and checks a triangulation of
// them: counter-clockwise triangles of distinct points (input points, or
// points the library made on ring edges), no overlap, every centroid in the
// material, the right area,
// sampled points covered exactly where material is (outline winding
// non-zero, every hole winding zero), and the empty-circle condition on
// every edge that is not on a ring edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/triangulation/Predicates.h"
#include "geometry/triangulation/TriangulationContext.h"

namespace triangulation_check {

using geometry::cdt::InCircle;
using geometry::cdt::Orient2D;
using geometry::cdt::Point;
using geometry::cdt::Polygon;
using geometry::cdt::Triangle;
using geometry::cdt::TriangulationContext;
using RingPoints = std::vector<std::array<double, 2>>;
using Shape = std::vector<RingPoints>;  // the outline ring first, then the holes

// The outline is required: at(0) throws on an empty shape. The remaining rings become holes one
// level deep.
inline Polygon MakePolygon(const Shape& rings) {
    auto points = [](const RingPoints& ring) {
        std::vector<Point> result;
        for (const auto& p : ring) result.emplace_back(p[0], p[1]);
        return result;
    };
    Polygon polygon(points(rings.at(0)));
    for (std::size_t i = 1; i < rings.size(); ++i) polygon.AddHole(Polygon(points(rings[i])));
    return polygon;
}

// Prepare has to take in the polygon before Triangulate runs. The context ends with this function;
// the triangles are read afterwards from the polygon itself.
inline void TriangulatePolygon(Polygon& polygon) {
    TriangulationContext context;
    context.Prepare(polygon);
    context.Triangulate();
}

// Shoelace sum, positive for a counter-clockwise ring. Starting j at the last point includes the
// closing edge. For (0,0), (2,0), (2,1) the terms are 0, 0 and 2, so the area is 1.
inline double SignedArea(const RingPoints& ring) {
    double area = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        area += ring[j][0] * ring[i][1] - ring[i][0] * ring[j][1];
    return 0.5 * area;
}

// |outline| - sum |hole|: the area of a polygon whose holes lie inside it
// and apart.
inline double MaterialArea(const Shape& rings) {
    double area = std::fabs(SignedArea(rings[0]));
    for (std::size_t i = 1; i < rings.size(); ++i) area -= std::fabs(SignedArea(rings[i]));
    return area;
}

// Counts how often the ring runs round the point, +1 per counter-clockwise turn. An edge counts
// when it passes the height y with the point on its inner side: upward with the point to the left,
// downward with the point to the right. The lower end is included and the upper one is not, so a
// vertex exactly at y is not counted twice. In a counter-clockwise square the right edge alone
// counts for the centre, giving 1.
inline int Winding(const RingPoints& ring, double x, double y) {
    int w = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const auto& a = ring[j];
        const auto& b = ring[i];
        if (a[1] <= y) {
            if (b[1] > y && Orient2D(a[0], a[1], b[0], b[1], x, y) > 0) ++w;
        } else if (b[1] <= y && Orient2D(a[0], a[1], b[0], b[1], x, y) < 0) {
            --w;
        }
    }
    return w;
}

// Inside the outline and outside every hole (non-zero winding).
inline bool IsMaterial(const Shape& rings, double x, double y) {
    // Any non-zero value is inside, so a part the outline encircles twice, or clockwise, is still
    // material.
    if (Winding(rings[0], x, y) == 0) return false;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        if (Winding(rings[i], x, y) != 0) return false;
    }
    return true;
}

// Area where the outline winding is non-zero and every hole winding zero:
// exact trapezoids in the vertical slabs between the x of every vertex and
// of every crossing of two ring edges.
inline double WindingArea(const Shape& rings) {
    // An edge stored from left to right, whatever way its ring runs; step keeps the lost direction
    // for the winding count.
    struct Segment {
        double x0, y0, x1, y1;  // x0 < x1
        std::size_t ring;
        int step;  // +1 when the ring runs towards +x
    };
    std::vector<Segment> segments;
    std::vector<double> cuts;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const RingPoints& ring = rings[r];
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const auto &a = ring[j], &b = ring[i];
            // Pushed for vertical edges too. They yield no segment, because they span no slab, but
            // their x still has to bound one.
            cuts.push_back(a[0]);
            if (a[0] < b[0]) segments.push_back({a[0], a[1], b[0], b[1], r, 1});
            if (a[0] > b[0]) segments.push_back({b[0], b[1], a[0], a[1], r, -1});
        }
    }
    // Sorted by left end so that the inner loop below can stop at the first segment that starts
    // beyond the right end of s.
    std::sort(segments.begin(), segments.end(),
              [](const Segment& s, const Segment& t) { return s.x0 < t.x0; });
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        for (std::size_t j = i + 1; j < segments.size() && segments[j].x0 <= s.x1; ++j) {
            const Segment& t = segments[j];
            const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, ex = t.x1 - t.x0, ey = t.y1 - t.y0;
            const double d = dx * ey - dy * ex;
            // Parallel segments have no single crossing point. Where they overlap on one line
            // their heights are equal, so no cut is needed to keep their order fixed within a
            // slab.
            if (d == 0) continue;
            const double u = ((t.x0 - s.x0) * ey - (t.y0 - s.y0) * ex) / d;
            const double v = ((t.x0 - s.x0) * dy - (t.y0 - s.y0) * dx) / d;
            // Here u and v are the fractions along s and t. The ends are excluded because their x
            // is already among the cuts.
            if (u > 0 && u < 1 && v > 0 && v < 1) cuts.push_back(s.x0 + u * dx);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    // Equal cuts are merged so that no slab has zero width, which would add nothing but work.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    double area = 0;
    // The heights of one segment at the left side, middle and right side of the current slab.
    struct Crossing {
        double left, mid, right;
        std::size_t ring;
        int step;
    };
    std::vector<Crossing> column;
    std::vector<int> winding(rings.size());
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double left = cuts[k], right = cuts[k + 1], mid = 0.5 * (left + right);
        column.clear();
        for (const Segment& s : segments) {
            // Both ends of a segment are cuts, so it either spans the slab fully or misses it.
            // Those that span it can be interpolated at both sides without leaving the segment.
            if (s.x0 > left || s.x1 < right) continue;
            auto at = [&s](double x) { return s.y0 + (s.y1 - s.y0) * ((x - s.x0) / (s.x1 - s.x0)); };
            column.push_back({at(left), at(mid), at(right), s.ring, s.step});
        }
        // Ordered by the middle height: at the slab's sides segments may meet in a vertex or
        // crossing and tie, while inside the slab they do not cross.
        std::sort(column.begin(), column.end(),
                  [](const Crossing& a, const Crossing& b) { return a.mid < b.mid; });
        // Each slab is swept from below, where the point is outside all rings, so the counts start
        // again at zero.
        std::fill(winding.begin(), winding.end(), 0);
        int holesInside = 0;
        for (std::size_t i = 0; i + 1 < column.size(); ++i) {
            const Crossing& c = column[i];
            const bool was = winding[c.ring] != 0;
            winding[c.ring] += c.step;
            // Counts the holes with non-zero winding, not their turns. Going from 0 to 1 adds one,
            // from 1 to 2 changes nothing, and from 1 to 0 takes one away.
            if (c.ring > 0) holesInside += int(winding[c.ring] != 0) - int(was);
            if (winding[0] != 0 && holesInside == 0) {
                const Crossing& n = column[i + 1];
                // The trapezoid up to the next segment. With gaps of 2 on the left and 4 on the
                // right and a width of 3, it adds 0.5 * 6 * 3 = 9.
                area += 0.5 * ((n.left - c.left) + (n.right - c.right)) * (right - left);
            }
        }
    }
    return area;
}

// How far a point the library made may lie from its ring edge: rounding
// to double or, for float input, to float.
inline double AddedPointTolerance(const Shape& rings) {
    // The extent is measured from the origin and the diagonal from the first point, because
    // rounding grows with the size of the coordinates and not with that of the shape. A ring one
    // unit wide near x = 1000000 gets 1000000 / 2^22, about 0.24. The floor of 1e-300 keeps the
    // result above zero when all points are at the origin.
    double extent = 0, diagonal = 0;
    const auto& first = rings.at(0).at(0);
    for (const RingPoints& ring : rings) {
        for (const auto& p : ring) {
            extent = std::max({extent, std::fabs(p[0]), std::fabs(p[1])});
            diagonal = std::max(diagonal, std::hypot(p[0] - first[0], p[1] - first[1]));
        }
    }
    return std::max(2e-9 * std::max(diagonal, 1e-300), std::ldexp(extent, -22));
}

inline double DistanceToSegment(const std::array<double, 2>& a, const std::array<double, 2>& b, double x,
                                double y) {
    const double dx = b[0] - a[0], dy = b[1] - a[1], length = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment: from (0,0)-(4,0) to (6,0) the raw t is 1.5,
    // becomes 1, and the distance is 2. A segment of zero length uses t = 0 and so measures to its
    // one point.
    const double t = length > 0 ? std::clamp(((x - a[0]) * dx + (y - a[1]) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(a[0] + t * dx - x, a[1] + t * dy - y);
}

// The area change that points the library made may bring: each, off its
// exact crossing by at most the tolerance, moves the material's boundary by
// that much along the ring edges through it.
inline double CrossingAreaAllowance(const Shape& rings, const std::vector<std::array<double, 2>>& added) {
    // A crossing lies on at least two edges and each is charged in full. With a tolerance of 0.001
    // and edges of length 3 and 5 through the point, the allowance grows by 0.008.
    const double tolerance = AddedPointTolerance(rings);
    double allowance = 0;
    for (const auto& p : added) {
        for (const RingPoints& ring : rings) {
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                if (DistanceToSegment(ring[j], ring[i], p[0], p[1]) <= tolerance)
                    allowance += tolerance * std::hypot(ring[i][0] - ring[j][0], ring[i][1] - ring[j][1]);
            }
        }
    }
    return allowance;
}

inline bool NearRingEdge(const Shape& rings, double x, double y, double distance) {
    for (const RingPoints& ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            if (DistanceToSegment(ring[j], ring[i], x, y) <= distance) return true;
        }
    }
    return false;
}

// On the closed segment: exactly for input points, within `tolerance` for
// points the library made (rounded crossings).
inline bool OnSegment(const std::array<double, 2>& a, const std::array<double, 2>& b, const Point& p,
                      bool added, double tolerance) {
    if (added) return DistanceToSegment(a, b, p.X(), p.Y()) <= tolerance;
    // A zero orientation alone would accept the whole infinite line through a and b; the
    // comparisons with the ends limit it to the segment.
    return Orient2D(a[0], a[1], b[0], b[1], p.X(), p.Y()) == 0 && p.X() >= std::min(a[0], b[0]) &&
           p.X() <= std::max(a[0], b[0]) && p.Y() >= std::min(a[1], b[1]) && p.Y() <= std::max(a[1], b[1]);
}

// Both points must lie on the same ring edge. Two points on different edges may be joined by a
// chord through the material, which gets no exemption from the empty-circle test.
inline bool OnRingEdge(const Shape& rings, const Point& p, bool pAdded, const Point& q, bool qAdded,
                       double tolerance) {
    for (const RingPoints& ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            if (OnSegment(ring[j], ring[i], p, pAdded, tolerance) &&
                OnSegment(ring[j], ring[i], q, qAdded, tolerance))
                return true;
        }
    }
    return false;
}

// The polygon must already be triangulated and have been built from these rings. The ASSERT checks
// leave this function at once, since the steps after them rely on distinct ids and known points,
// while the EXPECT checks report and carry on.
inline void ExpectValidTriangulation(const Shape& rings, const Polygon& polygon, double expectedArea,
                                     int samples = 400, std::uint32_t seed = 7) {
    const auto& triangles = polygon.Triangles();
    std::unordered_map<std::uint32_t, std::array<double, 2>> inputById;
    // Taken from the polygon and not from the rings, because the ids used by the triangles exist
    // only there.
    auto remember = [&](const Polygon& p) {
        for (const Point& point : p.Points()) inputById[point.Id()] = {point.X(), point.Y()};
    };
    remember(polygon);
    for (const Polygon& hole : polygon.Holes()) remember(hole);

    double minX = rings[0][0][0], maxX = minX, minY = rings[0][0][1], maxY = minY;
    for (const RingPoints& ring : rings) {
        for (const auto& p : ring) {
            minX = std::min(minX, p[0]);
            maxX = std::max(maxX, p[0]);
            minY = std::min(minY, p[1]);
            maxY = std::max(maxY, p[1]);
        }
    }
    const double tolerance = AddedPointTolerance(rings);
    // Filled while the triangles are walked, so isAdded gives a full answer for a triangle only
    // once its three corners have been looked up.
    std::unordered_map<std::uint32_t, std::array<double, 2>> addedById;
    auto isAdded = [&](const Point& p) { return addedById.count(p.Id()) != 0; };

    std::unordered_map<std::uint64_t, std::size_t> directed;
    // Packs the start id into the upper 32 bits and the end id into the lower ones, so the edge
    // from 1 to 2 and the edge from 2 to 1 have different keys.
    auto key = [](const Point& a, const Point& b) { return (std::uint64_t{a.Id()} << 32) | b.Id(); };
    double area = 0;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const Point& a = triangles[t].PointAt(0);
        const Point& b = triangles[t].PointAt(1);
        const Point& c = triangles[t].PointAt(2);
        ASSERT_TRUE(a.Id() != b.Id() && b.Id() != c.Id() && a.Id() != c.Id()) << "triangle " << t;
        // Requires a strictly positive turn, which rejects collinear triangles as well as
        // clockwise ones.
        ASSERT_EQ(Orient2D(a.X(), a.Y(), b.X(), b.Y(), c.X(), c.Y()), 1) << "triangle " << t;
        for (const Point* p : {&a, &b, &c}) {
            auto it = inputById.find(p->Id());
            if (it == inputById.end()) {
                it = addedById.find(p->Id());
                if (it == addedById.end()) {
                    bool onRing = false;
                    for (const RingPoints& ring : rings) {
                        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
                            onRing =
                                onRing || DistanceToSegment(ring[j], ring[i], p->X(), p->Y()) <= tolerance;
                    }
                    ASSERT_TRUE(onRing) << "triangle " << t << " uses a point off the rings: (" << p->X()
                                        << ", " << p->Y() << ")";
                    it = addedById.emplace(p->Id(), std::array<double, 2>{p->X(), p->Y()}).first;
                }
            }
            // Every use of an id must show the same coordinates as its first one, for input points
            // and for added ones.
            ASSERT_EQ(it->second[0], p->X());
            ASSERT_EQ(it->second[1], p->Y());
        }
        for (int i = 0; i < 3; ++i) {
            // Counter-clockwise neighbours run along their shared edge in opposite directions. The
            // same direction twice means that both triangles lie on the same side of it and
            // overlap.
            const bool fresh =
                directed.emplace(key(triangles[t].PointAt(i), triangles[t].PointAt((i + 1) % 3)), t).second;
            ASSERT_TRUE(fresh) << "two triangles share a directed edge: overlap at triangle " << t;
        }
        area += 0.5 * ((b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X()));
        // A sliver at a rounded crossing may poke out of the material by
        // the rounding; its centroid is not judged.
        const double cx = (a.X() + b.X() + c.X()) / 3, cy = (a.Y() + b.Y() + c.Y()) / 3;
        const bool rounded =
            (isAdded(a) || isAdded(b) || isAdded(c)) && NearRingEdge(rings, cx, cy, 2 * tolerance);
        EXPECT_TRUE(rounded || IsMaterial(rings, cx, cy))
            << "triangle " << t << " lies outside the material: centroid (" << cx << ", " << cy << ")";
    }

    // The allowed area error scales with the bounding box, so large and tiny shapes are held to
    // the same relative precision.
    const double boxArea = std::max((maxX - minX) * (maxY - minY), 1e-300);
    std::vector<std::array<double, 2>> added;
    for (const auto& [id, p] : addedById) added.push_back(p);
    EXPECT_NEAR(area, expectedArea, 1e-9 * boxArea + CrossingAreaAllowance(rings, added));

    // Empty circle across every edge between two triangles, unless the edge
    // runs along a ring edge.
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        for (int i = 0; i < 3; ++i) {
            const Point& a = triangles[t].PointAt(i);
            const Point& b = triangles[t].PointAt((i + 1) % 3);
            const Point& c = triangles[t].PointAt((i + 2) % 3);
            const auto other = directed.find(key(b, a));
            // No triangle uses the edge the other way, so it is on the border and has no opposite
            // corner to test. An inner edge is met twice, once from each side.
            if (other == directed.end()) continue;
            const Triangle& u = triangles[other->second];
            // The corner of the neighbour that is not on the shared edge; one exists because the
            // ids within a triangle were shown to differ.
            const Point* d = nullptr;
            for (const Point& p : u.Points()) {
                if (p.Id() != a.Id() && p.Id() != b.Id()) d = &p;
            }
            ASSERT_NE(d, nullptr);
            // Strictly positive means that d is inside the circle through a, b and c. Four points
            // on one circle pass, since either diagonal is then valid.
            if (InCircle(a.X(), a.Y(), b.X(), b.Y(), c.X(), c.Y(), d->X(), d->Y()) > 0) {
                EXPECT_TRUE(OnRingEdge(rings, a, isAdded(a), b, isAdded(b), tolerance))
                    << "edge (" << a.X() << ", " << a.Y() << ")-(" << b.X() << ", " << b.Y()
                    << ") fails the empty-circle test";
            }
        }
    }

    // Sampled points: covered by a triangle exactly when they are material.
    std::mt19937 rng(seed);
    // Drawn from the bounding box, so that samples also fall outside the outline. The seed is an
    // argument, which lets a failure be repeated.
    std::uniform_real_distribution<double> ux(minX, maxX), uy(minY, maxY);
    for (int s = 0; s < samples; ++s) {
        const double x = ux(rng), y = uy(rng);
        int covering = 0;
        for (const Triangle& tri : triangles) {
            const Point& a = tri.PointAt(0);
            const Point& b = tri.PointAt(1);
            const Point& c = tri.PointAt(2);
            if (Orient2D(a.X(), a.Y(), b.X(), b.Y(), x, y) > 0 &&
                Orient2D(b.X(), b.Y(), c.X(), c.Y(), x, y) > 0 &&
                Orient2D(c.X(), c.Y(), a.X(), a.Y(), x, y) > 0)
                ++covering;
        }
        // A count of 0 inside the material shows a gap, and 2 or more an overlap.
        EXPECT_EQ(covering, IsMaterial(rings, x, y) ? 1 : 0) << "sample (" << x << ", " << y << ")";
    }
}

}  // namespace triangulation_check
