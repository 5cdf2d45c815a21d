#include "geometry/slice/HoleAssignment.h"

#include <algorithm>
#include <vector>

#include "geometry/shapes/Math2D.h"

namespace geometry {

void HoleAssignment::Assign(const PolygonList& pieces, const PolygonList& holes) {
    if (holes.empty() || pieces.empty()) return;
    std::vector<char> given(holes.size(), 0);
    for (const Polygon2DPtr& piece : pieces) {
        for (size_t i = 0; i < holes.size(); ++i) {
            if (given[i] || !piece->PolyInPoly(*holes[i])) continue;
            piece->AddHole(holes[i]);
            given[i] = 1;
        }
    }
    for (size_t i = 0; i < holes.size(); ++i) {
        double x, y;
        if (given[i] || !InteriorPoint(*holes[i]->points, x, y)) continue;
        const Vector2D inside(x, y);
        for (const Polygon2DPtr& piece : pieces) {
            if (Math2D::PointInPoly(inside, *piece->points)) {
                piece->AddHole(holes[i]);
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
