#include "geometry/slice/HoleAssignment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "geometry/shapes/EdgeGrid.h"
#include "geometry/shapes/Math2D.h"

namespace geometry {

namespace {

// Every point of the ring lies in its box; the box of no points is the origin.
// The union of Box::Of(p, p) over the points: all of the plane when one of
// them is not (all of the plane when x + y + x + y is not finite).
Box RingBox(const PointList& ring, double& extent) {
    if (ring.empty()) return {0.0, 0.0, 0.0, 0.0};
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    bool finite = true;
    for (const Vector2DPtr& p : ring) {
        const double x = p->x, y = p->y;
        finite = finite && std::isfinite(x + y + x + y);
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    const Box box = finite ? Box{x0, y0, x1, y1} : Box{-INFINITY, -INFINITY, INFINITY, INFINITY};
    extent = std::max({extent, std::fabs(box.x0), std::fabs(box.y0), std::fabs(box.x1), std::fabs(box.y1)});
    return box;
}

// For each hole, the other holes whose boxes come within crossing reach of
// its box: only those can cross it.
class NearHoles {
public:
    explicit NearHoles(const PolygonList& holes) : start_(holes.size() + 1, 0) {
        std::vector<Box> boxes;
        boxes.reserve(holes.size());
        double extent = 0.0;
        for (const Polygon2DPtr& hole : holes) boxes.push_back(RingBox(*hole->points, extent));
        const double reach = CrossingReach(extent);
        const BoxGrid grid(boxes);
        std::vector<std::uint32_t> found;
        for (size_t i = 0; i < holes.size(); ++i) {
            const Box near = boxes[i].Grown(reach);
            found.clear();
            grid.Any(near, [&](std::uint32_t j) {
                if (j != i && boxes[j].Meets(near)) found.push_back(j);
                return false;
            });
            std::sort(found.begin(), found.end());
            found.erase(std::unique(found.begin(), found.end()), found.end());
            items_.insert(items_.end(), found.begin(), found.end());
            start_[i + 1] = items_.size();
        }
    }
    const std::uint32_t* Begin(size_t i) const { return items_.data() + start_[i]; }
    const std::uint32_t* End(size_t i) const { return items_.data() + start_[i + 1]; }

private:
    std::vector<size_t> start_;
    std::vector<std::uint32_t> items_;
};

double Extent(double extent, const PointList& ring) {
    for (const Vector2DPtr& p : ring) extent = RaiseExtent(extent, *p);
    return extent;
}

// So many edges may differ from the outline a piece was made from before
// its holes are checked in a grid of its own.
constexpr size_t kChangedEdges = 64;

// EdgeGrid::HoldsRing of one outline and Contains, answered from the facts
// of the outline it was made from where they tell, else from a grid of the
// outline built when first needed. A hole held before stays held when the
// differing edges change no crossing count of its points and none of the
// added edges crosses it: the kept edges are the same segments as before.
class OutlineCheck {
public:
    OutlineCheck(const PointList& ring, const OutlineFacts* before, double extent) : ring_(ring) {
        if (!before || before->points.empty() || ring.size() < 3) return;
        std::vector<std::uint32_t> added, removed;
        if (!RingChanges(before->points, ring, kChangedEdges, added, removed)) return;
        const size_t n = ring.size(), m = before->points.size();
        for (const std::uint32_t k : added) {
            const Vector2D& a = *ring[k == 0 ? n - 1 : k - 1];
            const Vector2D& b = *ring[k];
            changed_.push_back({a, b, Box::Of(a, b), 1});
        }
        for (const std::uint32_t i : removed) {
            const Vector2D& a = before->points[i == 0 ? m - 1 : i - 1];
            const Vector2D& b = before->points[i];
            changed_.push_back({a, b, Box::Of(a, b), -1});
        }
        reach_ = CrossingReach(Extent(extent, ring));
        before_ = before;
    }

    // The hole's place among the holes held before, when it is one of them
    // and its points are the same; else -1.
    long HeldRank(const Polygon2D& hole) {
        if (!before_) return -1;
        const std::vector<const Polygon2D*>& held = before_->held;
        size_t rank = next_;
        if (rank >= held.size() || held[rank] != &hole) {
            if (ranks_.empty())
                for (size_t i = 0; i < held.size(); ++i) ranks_.emplace(held[i], i);
            const auto it = ranks_.find(&hole);
            if (it == ranks_.end()) return -1;
            rank = it->second;
        }
        next_ = rank + 1;
        const size_t start = before_->heldStart[rank], end = before_->heldStart[rank + 1];
        if (!SamePoints(*hole.points, before_->heldPoints.data() + start, end - start)) return -1;
        return static_cast<long>(rank);
    }

    // EdgeGrid::HoldsRing; `rank` is the hole's HeldRank.
    bool Holds(const Polygon2D& hole, long rank) {
        bool holds = false;
        if (rank >= 0 && Told(*hole.points, holds)) return holds;
        return Grid().HoldsRing(*hole.points);
    }
    const EdgeGrid& Grid() {
        if (!grid_) grid_.emplace(ring_);
        return *grid_;
    }
    std::vector<Vector2D> Points() const {
        if (grid_) return grid_->Points();
        std::vector<Vector2D> points;
        points.reserve(ring_.size());
        for (const Vector2DPtr& p : ring_) points.push_back(*p);
        return points;
    }

private:
    struct Edge {
        Vector2D a, b;
        Box box;
        int sign;  // +1 added, -1 removed
    };

    // For a hole held before with the same points.
    bool Told(const PointList& points, bool& holds) const {
        if (points.size() < 3) return false;
        double extent = 0.0;
        const Box box = RingBox(points, extent);
        for (const Vector2DPtr& p : points) {
            int change = 0;
            for (const Edge& e : changed_) {
                // Below, above or right of every point: no crossing.
                if (e.box.y1 < box.y0 || e.box.y0 >= box.y1 || e.box.x0 >= box.x1) continue;
                change += e.sign * LeftCrossing(e.a.x, e.a.y, e.b.x, e.b.y, p->x, p->y);
            }
            if (change != 0) return false;
        }
        const Box near = box.Grown(reach_);
        holds = true;
        for (const Edge& e : changed_) {
            if (e.sign < 0 || !e.box.Meets(near)) continue;
            const Vector2D* prev = points.back().get();
            for (const Vector2DPtr& p : points) {
                if (Math2D::SegmentsCross(e.a, e.b, *prev, *p)) {
                    holds = false;
                    return true;
                }
                prev = p.get();
            }
        }
        return true;
    }

    const PointList& ring_;
    std::optional<EdgeGrid> grid_;
    const OutlineFacts* before_ = nullptr;  // null when it tells nothing
    size_t next_ = 0;                       // the rank the next hole likely has
    std::unordered_map<const Polygon2D*, size_t> ranks_;
    std::vector<Edge> changed_;
    double reach_ = INFINITY;
};

}  // namespace

void HoleAssignment::Assign(const PolygonList& pieces, const PolygonList& holes) {
    Assign(pieces, holes, nullptr, nullptr);
}

// Polygon2D::PolyInPoly of each piece and hole, with each piece's outline in
// a grid and the holes already given checked only when near.
void HoleAssignment::Assign(const PolygonList& pieces, const PolygonList& holes, const OutlineFacts* before,
                            std::vector<OutlineFacts>* made) {
    if (made) made->clear();
    if (pieces.empty()) return;
    if (holes.empty()) before = nullptr;
    double extent = 0.0;
    if (before)
        for (const Polygon2DPtr& hole : holes) extent = Extent(extent, *hole->points);
    std::vector<OutlineCheck> outlines;
    outlines.reserve(pieces.size());
    for (const Polygon2DPtr& piece : pieces) outlines.emplace_back(*piece->points, before, extent);
    std::vector<size_t> owner(holes.size(), pieces.size());  // pieces.size(): none yet
    std::optional<NearHoles> near;
    for (size_t p = 0; p < pieces.size(); ++p) {
        Polygon2D& piece = *pieces[p];
        const PolygonList had = *piece.holes;
        OutlineCheck& outline = outlines[p];
        // While the holes given are all held before, in their order then,
        // none crosses a later one held before: each was checked against
        // those given before it there, or lay beyond crossing reach.
        bool inOrder = true;
        long lastRank = -1;
        for (size_t i = 0; i < holes.size(); ++i) {
            if (owner[i] != pieces.size()) continue;
            const Polygon2D& hole = *holes[i];
            const bool crossesHad = std::any_of(had.begin(), had.end(), [&](const Polygon2DPtr& h) {
                return Math2D::PolyIntersectPoly(hole, *h);
            });
            if (crossesHad) continue;
            const long rank = outline.HeldRank(hole);
            const bool knownApart = inOrder && rank > lastRank;
            bool crossesGiven = false;
            if (!knownApart) {
                if (!near) near.emplace(holes);
                crossesGiven = std::any_of(near->Begin(i), near->End(i), [&](std::uint32_t j) {
                    return owner[j] == p && Math2D::PolyIntersectPoly(hole, *holes[j]);
                });
            }
            if (crossesGiven || !outline.Holds(hole, rank)) continue;
            piece.AddHole(holes[i]);
            owner[i] = p;
            if (knownApart)
                lastRank = rank;
            else
                inOrder = false;
        }
    }
    if (made) {
        for (size_t p = 0; p < pieces.size(); ++p) {
            OutlineFacts& facts = made->emplace_back();
            facts.points = outlines[p].Points();
            for (size_t i = 0; i < holes.size(); ++i) {
                if (owner[i] != p) continue;
                facts.held.push_back(holes[i].get());
                for (const Vector2DPtr& point : *holes[i]->points) facts.heldPoints.push_back(*point);
                facts.heldStart.push_back(static_cast<std::uint32_t>(facts.heldPoints.size()));
            }
        }
    }
    for (size_t i = 0; i < holes.size(); ++i) {
        double x, y;
        if (owner[i] != pieces.size() || !InteriorPoint(*holes[i]->points, x, y)) continue;
        const Vector2D inside(x, y);
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (outlines[p].Grid().Contains(inside)) {
                pieces[p]->AddHole(holes[i]);
                break;
            }
        }
    }
}

bool HoleAssignment::InteriorPoint(const PointList& ring, double& x, double& y) {
    if (ring.size() < 3) return false;
    std::vector<double> levels;
    levels.reserve(ring.size());
    for (const Vector2DPtr& p : ring) levels.push_back(p->y);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // Lines halfway between two vertex heights meet no vertex; the widest
    // gaps first.
    std::vector<size_t> gaps;
    for (size_t i = 1; i < levels.size(); ++i) gaps.push_back(i);
    std::sort(gaps.begin(), gaps.end(),
              [&](size_t l, size_t r) { return levels[l] - levels[l - 1] > levels[r] - levels[r - 1]; });

    std::vector<double> crossings;
    for (size_t gap : gaps) {
        const double lineY = (levels[gap - 1] + levels[gap]) * 0.5;
        crossings.clear();
        const Vector2D* prev = ring.back().get();
        for (const Vector2DPtr& p : ring) {
            if ((p->y > lineY) != (prev->y > lineY))
                crossings.push_back(prev->x + (lineY - prev->y) * (p->x - prev->x) / (p->y - prev->y));
            prev = p.get();
        }
        std::sort(crossings.begin(), crossings.end());
        double widest = 0.0;
        for (size_t i = 1; i < crossings.size(); i += 2) {
            if (crossings[i] - crossings[i - 1] > widest) {
                widest = crossings[i] - crossings[i - 1];
                x = (crossings[i] + crossings[i - 1]) * 0.5;
                y = lineY;
            }
        }
        if (widest > 0.0) return true;
    }
    return false;
}

}  // namespace geometry
