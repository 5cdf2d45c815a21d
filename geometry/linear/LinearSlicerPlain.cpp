#include "geometry/linear/LinearSlicerPlain.h"

#include <cmath>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/slice/HoleAssignment.h"

namespace geometry {

namespace {

// One term of the signed sum, for the edge from a to b.
inline double Term(const Vector2D& a, const Vector2D& b) {
    return (b.x - a.x) * (b.y + a.y);
}

}  // namespace

Slice2DPtr LinearSlicerPlain::Slice(const Polygon2D& polygon, const Pair2D& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    PolygonList pieces;
    if (Cut(polygon, slice, pieces))
        for (Polygon2DPtr& piece : pieces) result->AddPolygon(std::move(piece));
    return result;
}

// The walk of the outline's edges, from the closing edge on, switching side
// at each crossing: the first side holds the points before the first
// crossing and after the second, the second side those between, and both
// hold both crossings. Done as one pass that finds the two crossing edges
// (and each side's signed sum) and one copy of each side's run of points.
bool LinearSlicerPlain::Cut(const Polygon2D& polygon, const Pair2D& slice, PolygonList& pieces,
                            double bound) {
    if (!slice.HasEnds()) return false;
    for (const Polygon2DPtr& hole : *polygon.holes) {
        if (Math2D::LineIntersectPoly(slice, *hole)) {
            Dezera2RStaticFlag::Warning("LinearSlicer: slice part crosses a hole");
            return false;
        }
    }
    const PointList& outline = *polygon.points;
    const size_t n = outline.size();
    if (n == 0) return false;

    const Vector2D& sa = *slice.A;
    const Vector2D& sb = *slice.B;
    size_t edge[2] = {0, 0};
    double cx[2] = {0, 0}, cy[2] = {0, 0};
    int crossings = 0;
    double outside = 0.0, between = 0.0, crossed = 0.0;
    // `apart(i)` rules edge i out by the side filter.
    const auto walk = [&](const auto& apart) {
        const Vector2D* prev = outline.back().get();
        for (size_t i = 0; i < n; ++i) {
            const Vector2D& p = *outline[i];
            const double term = Term(*prev, p);
            double x, y;
            if (!apart(p) && Math2D::SegmentCrossing(*prev, p, sa, sb, x, y)) {
                crossed += term;
                if (crossings < 2) {
                    edge[crossings] = i;
                    cx[crossings] = x;
                    cy[crossings] = y;
                }
                ++crossings;
            } else if (crossings == 1) {
                between += term;
            } else {
                outside += term;
            }
            prev = &p;
        }
    };
    if (bound >= 0.0) {
        const Math2D::SideFilter filter(sa, sb, bound);
        int prevSide = filter.SideOf(*outline.back());
        walk([&](const Vector2D& p) {
            const int side = filter.SideOf(p);
            const bool apart = side == prevSide && side != 0;
            prevSide = side;
            return apart;
        });
    } else {
        const Math2D::SideFilter filter(sa, sb);
        Math2D::SideFilter::Side prevSide = filter.Of(*outline.back());
        walk([&](const Vector2D& p) {
            const Math2D::SideFilter::Side side = filter.Of(p);
            const bool apart = filter.Apart(prevSide, side);
            prevSide = side;
            return apart;
        });
    }
    if (crossings != 2) return false;
    return Split(polygon, {{edge[0], edge[1]}, {cx[0], cx[1]}, {cy[0], cy[1]}, outside, between, crossed},
                 pieces);
}

void LinearSlicerPlain::SideSums(const Polygon2D& polygon, const Walk& walk, double& first, double& second) {
    const PointList& outline = *polygon.points;
    const size_t n = outline.size();
    const size_t k1 = walk.edge[0], k2 = walk.edge[1];
    const Vector2D x1(walk.x[0], walk.y[0]);
    const Vector2D x2(walk.x[1], walk.y[1]);
    first = walk.outside + Term(*outline[(k1 + n - 1) % n], x1) + Term(x1, x2) + Term(x2, *outline[k2]);
    second = walk.between + Term(x1, *outline[k1]) + Term(*outline[k2 - 1], x2) + Term(x2, x1);
}

bool LinearSlicerPlain::Split(const Polygon2D& polygon, const Walk& walk, PolygonList& pieces) {
    const PointList& outline = *polygon.points;
    const size_t n = outline.size();
    const size_t k1 = walk.edge[0], k2 = walk.edge[1];
    double firstSum, secondSum;
    SideSums(polygon, walk, firstSum, secondSum);
    // A side that encloses nothing (the part ran along an edge) is dropped
    // like a side of two points.
    const double least = kEmptySide * std::fabs(walk.outside + walk.between + walk.crossed);
    auto x1 = MakePoint(walk.x[0], walk.y[0]);
    auto x2 = MakePoint(walk.x[1], walk.y[1]);
    const size_t firstSize = k1 + 2 + (n - k2);
    const size_t secondSize = k2 - k1 + 2;
    const size_t before = pieces.size();
    if (firstSize > 2 && std::fabs(firstSum) > least) {
        auto points = std::make_shared<PointList>();
        points->reserve(firstSize);
        points->insert(points->end(), outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(k1));
        points->push_back(x1);
        points->push_back(x2);
        points->insert(points->end(), outline.begin() + static_cast<std::ptrdiff_t>(k2), outline.end());
        pieces.push_back(std::make_shared<Polygon2D>(std::move(points)));
    }
    if (secondSize > 2 && std::fabs(secondSum) > least) {
        auto points = std::make_shared<PointList>();
        points->reserve(secondSize);
        points->push_back(x1);
        points->insert(points->end(), outline.begin() + static_cast<std::ptrdiff_t>(k1),
                       outline.begin() + static_cast<std::ptrdiff_t>(k2));
        points->push_back(x2);
        pieces.push_back(std::make_shared<Polygon2D>(std::move(points)));
    }
    if (pieces.size() == before) return false;
    if (!polygon.holes->empty()) {
        const PolygonList made(pieces.begin() + static_cast<std::ptrdiff_t>(before), pieces.end());
        HoleAssignment::Assign(made, *polygon.holes);
    }
    return true;
}

}  // namespace geometry
