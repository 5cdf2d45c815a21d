#pragma once

// Builds library polygons from plain rings and checks a triangulation of
// them: counter-clockwise triangles of distinct input points, no overlap,
// the right area, sampled points covered exactly where material is, and the
// empty-circle condition on every edge that is not on a ring edge.

#include <gtest/gtest.h>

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

inline void TriangulatePolygon(Polygon& polygon) {
    TriangulationContext context;
    context.Prepare(polygon);
    context.Triangulate();
}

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
    if (Winding(rings[0], x, y) == 0) return false;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        if (Winding(rings[i], x, y) != 0) return false;
    }
    return true;
}

inline bool OnSegment(const std::array<double, 2>& a, const std::array<double, 2>& b, const Point& p) {
    return Orient2D(a[0], a[1], b[0], b[1], p.X(), p.Y()) == 0 && p.X() >= std::min(a[0], b[0]) &&
           p.X() <= std::max(a[0], b[0]) && p.Y() >= std::min(a[1], b[1]) && p.Y() <= std::max(a[1], b[1]);
}

inline bool OnRingEdge(const Shape& rings, const Point& p, const Point& q) {
    for (const RingPoints& ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            if (OnSegment(ring[j], ring[i], p) && OnSegment(ring[j], ring[i], q)) return true;
        }
    }
    return false;
}

inline void ExpectValidTriangulation(const Shape& rings, const Polygon& polygon, double expectedArea,
                                     int samples = 400, std::uint32_t seed = 7) {
    const auto& triangles = polygon.Triangles();
    std::unordered_map<std::uint32_t, std::array<double, 2>> inputById;
    auto remember = [&](const Polygon& p) {
        for (const Point& point : p.Points()) inputById[point.Id()] = {point.X(), point.Y()};
    };
    remember(polygon);
    for (const Polygon& hole : polygon.Holes()) remember(hole);

    std::unordered_map<std::uint64_t, std::size_t> directed;
    auto key = [](const Point& a, const Point& b) { return (std::uint64_t{a.Id()} << 32) | b.Id(); };
    double area = 0;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const Point& a = triangles[t].PointAt(0);
        const Point& b = triangles[t].PointAt(1);
        const Point& c = triangles[t].PointAt(2);
        ASSERT_TRUE(a.Id() != b.Id() && b.Id() != c.Id() && a.Id() != c.Id()) << "triangle " << t;
        ASSERT_EQ(Orient2D(a.X(), a.Y(), b.X(), b.Y(), c.X(), c.Y()), 1) << "triangle " << t;
        for (const Point* p : {&a, &b, &c}) {
            const auto it = inputById.find(p->Id());
            ASSERT_NE(it, inputById.end()) << "triangle " << t << " uses an unknown point";
            ASSERT_EQ(it->second[0], p->X());
            ASSERT_EQ(it->second[1], p->Y());
        }
        for (int i = 0; i < 3; ++i) {
            const bool fresh =
                directed.emplace(key(triangles[t].PointAt(i), triangles[t].PointAt((i + 1) % 3)), t).second;
            ASSERT_TRUE(fresh) << "two triangles share a directed edge: overlap at triangle " << t;
        }
        area += 0.5 * ((b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X()));
    }

    double minX = rings[0][0][0], maxX = minX, minY = rings[0][0][1], maxY = minY;
    for (const RingPoints& ring : rings) {
        for (const auto& p : ring) {
            minX = std::min(minX, p[0]);
            maxX = std::max(maxX, p[0]);
            minY = std::min(minY, p[1]);
            maxY = std::max(maxY, p[1]);
        }
    }
    const double boxArea = std::max((maxX - minX) * (maxY - minY), 1e-300);
    EXPECT_NEAR(area, expectedArea, 1e-9 * boxArea);

    // Empty circle across every edge between two triangles, unless the edge
    // runs along a ring edge.
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        for (int i = 0; i < 3; ++i) {
            const Point& a = triangles[t].PointAt(i);
            const Point& b = triangles[t].PointAt((i + 1) % 3);
            const Point& c = triangles[t].PointAt((i + 2) % 3);
            const auto other = directed.find(key(b, a));
            if (other == directed.end()) continue;
            const Triangle& u = triangles[other->second];
            const Point* d = nullptr;
            for (const Point& p : u.Points()) {
                if (p.Id() != a.Id() && p.Id() != b.Id()) d = &p;
            }
            ASSERT_NE(d, nullptr);
            if (InCircle(a.X(), a.Y(), b.X(), b.Y(), c.X(), c.Y(), d->X(), d->Y()) > 0) {
                EXPECT_TRUE(OnRingEdge(rings, a, b)) << "edge (" << a.X() << ", " << a.Y() << ")-(" << b.X()
                                                     << ", " << b.Y() << ") fails the empty-circle test";
            }
        }
    }

    // Sampled points: covered by a triangle exactly when they are material.
    std::mt19937 rng(seed);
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
        EXPECT_EQ(covering, IsMaterial(rings, x, y) ? 1 : 0) << "sample (" << x << ", " << y << ")";
    }
}

}  // namespace triangulation_check
