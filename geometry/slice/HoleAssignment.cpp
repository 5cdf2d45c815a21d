#include "geometry/slice/HoleAssignment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/shapes/EdgeGrid.h"
#include "geometry/shapes/Math2D.h"

namespace geometry {

namespace {

// Every point of the ring lies in its box; the box of no points is the origin.
Box RingBox(const PointList& ring, double& extent) {
    if (ring.empty()) return {0.0, 0.0, 0.0, 0.0};
    Box box = Box::Of(*ring.front(), *ring.front());
    for (const Vector2DPtr& p : ring) {
        const Box b = Box::Of(*p, *p);
        box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1),
               std::max(box.y1, b.y1)};
    }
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

}  // namespace

// Polygon2D::PolyInPoly of each piece and hole, with each piece's outline in
// a grid and the holes already given checked only when near.
void HoleAssignment::Assign(const PolygonList& pieces, const PolygonList& holes) {
    if (holes.empty() || pieces.empty()) return;
    const NearHoles near(holes);
    std::vector<size_t> owner(holes.size(), pieces.size());  // pieces.size(): none yet
    std::vector<EdgeGrid> outlines;
    outlines.reserve(pieces.size());
    for (size_t p = 0; p < pieces.size(); ++p) {
        Polygon2D& piece = *pieces[p];
        const PolygonList before = *piece.holes;
        const EdgeGrid& outline = outlines.emplace_back(*piece.points);
        for (size_t i = 0; i < holes.size(); ++i) {
            if (owner[i] != pieces.size()) continue;
            const Polygon2D& hole = *holes[i];
            const bool crossesBefore = std::any_of(before.begin(), before.end(), [&](const Polygon2DPtr& h) {
                return Math2D::PolyIntersectPoly(hole, *h);
            });
            if (crossesBefore) continue;
            const bool crossesGiven = std::any_of(near.Begin(i), near.End(i), [&](std::uint32_t j) {
                return owner[j] == p && Math2D::PolyIntersectPoly(hole, *holes[j]);
            });
            if (crossesGiven || !outline.HoldsRing(*hole.points)) continue;
            piece.AddHole(holes[i]);
            owner[i] = p;
        }
    }
    for (size_t i = 0; i < holes.size(); ++i) {
        double x, y;
        if (owner[i] != pieces.size() || !InteriorPoint(*holes[i]->points, x, y)) continue;
        const Vector2D inside(x, y);
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (outlines[p].Contains(inside)) {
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
