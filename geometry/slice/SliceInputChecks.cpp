#include "geometry/slice/SliceInputChecks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/shapes/EdgeGrid.h"
#include "geometry/shapes/Math2D.h"

namespace geometry {

bool SliceInputChecks::IsFinite(const PointList& points) {
    for (const Vector2DPtr& p : points)
        if (!p || !std::isfinite(p->x) || !std::isfinite(p->y)) return false;
    return true;
}

bool SliceInputChecks::IsFinite(const Polygon2D& polygon) {
    if (!IsFinite(*polygon.points)) return false;
    for (const Polygon2DPtr& hole : *polygon.holes)
        if (!hole || !IsFinite(*hole)) return false;
    return true;
}

bool SliceInputChecks::Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() > b.xMin() && a.xMin() < b.xMax() && a.yMax() > b.yMin() && a.yMin() < b.yMax();
}

bool SliceInputChecks::PathMeetsPolygon(const Polygon2DPtr& polygon, const PointList& path,
                                        std::string_view noPolygon, std::string_view nonFinite) {
    if (path.size() < 2) return false;
    if (!polygon) {
        Dezera2RStaticFlag::Warning(noPolygon);
        return false;
    }
    polygon->Normalize();
    if (!IsFinite(path) || !IsFinite(*polygon)) {
        engine::Log::Error(nonFinite);
        return false;
    }
    return Overlaps(Math2D::GetBounds(path), polygon->GetBounds());
}

namespace {

int Side(const Vector2D& a, const Vector2D& b, const Vector2D& c) {
    const double v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (v > 0) - (v < 0);
}

// Whether edge a-b and edge c-d cross properly; boxes apart never do.
bool CrossProperly(const Vector2D& a, const Vector2D& b, const Vector2D& c, const Vector2D& d) {
    if (std::max(c.x, d.x) < std::min(a.x, b.x) || std::min(c.x, d.x) > std::max(a.x, b.x) ||
        std::max(c.y, d.y) < std::min(a.y, b.y) || std::min(c.y, d.y) > std::max(a.y, b.y))
        return false;
    return Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0;
}

// From this size on the ring's edges are paired through a grid.
constexpr size_t kGridRing = 64;
// So many new edges are each tested against every edge before a ring is
// checked whole.
constexpr size_t kNewEdges = 64;

}  // namespace

bool SliceInputChecks::RingCrossesItself(const PointList& ring) {
    const size_t n = ring.size();
    if (n >= kGridRing) {
        // Edges that cross have meeting boxes, which share a cell.
        std::vector<Box> boxes;
        boxes.reserve(n);
        for (size_t k = 0; k < n; ++k) boxes.push_back(Box::Of(*ring[(k + n - 1) % n], *ring[k]));
        const BoxGrid grid(boxes);
        return grid.AnyPair([&](std::uint32_t i, std::uint32_t j) {
            return boxes[i].Meets(boxes[j]) &&
                   CrossProperly(*ring[(i + n - 1) % n], *ring[i], *ring[(j + n - 1) % n], *ring[j]);
        });
    }
    for (size_t i = 0; i < n; ++i) {
        const Vector2D& a = *ring[(i + n - 1) % n];
        const Vector2D& b = *ring[i];
        for (size_t j = i + 1; j < n; ++j)
            if (CrossProperly(a, b, *ring[(j + n - 1) % n], *ring[j])) return true;
    }
    return false;
}

bool SliceInputChecks::RingCrossesItself(const PointList& ring, const OutlineFacts* before) {
    std::vector<std::uint32_t> added, removed;
    if (!before || !before->simple || !RingChanges(before->points, ring, kNewEdges, added, removed))
        return RingCrossesItself(ring);
    // Two kept edges are two edges of the simple ring, which do not cross.
    // CrossProperly does not depend on which edge comes first.
    const size_t n = ring.size();
    for (const std::uint32_t k : added) {
        const Vector2D& a = *ring[(k + n - 1) % n];
        const Vector2D& b = *ring[k];
        const Vector2D* prev = ring.back().get();
        for (const Vector2DPtr& p : ring) {
            if (CrossProperly(a, b, *prev, *p)) return true;
            prev = p.get();
        }
    }
    return false;
}

}  // namespace geometry
