#pragma once
// Uniform grids that let the crossing and containment tests on large rings
// look only at the edges near a query. Every answer is the one the plain walk
// over all edges gives: a grid only skips edges that cannot change it.

#include <cstdint>
#include <vector>

#include "geometry/shapes/Vector2D.h"

namespace geometry {

// A closed axis-aligned box.
struct Box {
    double x0, y0, x1, y1;
    static Box Of(const Vector2D& a, const Vector2D& b);
    Box Grown(double by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    // False only when the boxes are surely apart (a NaN side never is).
    bool Meets(const Box& o) const { return !(x1 < o.x0 || o.x1 < x0 || y1 < o.y0 || o.y1 < y0); }
};

// How far outside both segments' boxes a crossing that Math2D::SegmentCrossing
// accepts can lie, for segments whose coordinates are at most `extent` in
// size: the rounding of its cross products over the smallest divisor it
// takes. Infinite when no useful bound exists.
double CrossingReach(double extent);

// Item ids in the cells of a uniform grid over the boxes they were built
// from. A box lies in every cell it meets; cells are found by a monotone
// map of the coordinates, so a query box's cells hold every box meeting it.
// Boxes that are not finite put everything in one cell.
class BoxGrid {
public:
    // At most `maxPerBox` cells for each box.
    explicit BoxGrid(const std::vector<Box>& boxes, double maxPerBox = 8.0);

    // Monotone maps: a larger coordinate never gets an earlier column or
    // row. NaN gets the first.
    int Column(double x) const { return Cell((x - x0_) * scaleX_, columns_); }
    int Row(double y) const { return Cell((y - y0_) * scaleY_, rows_); }
    int Columns() const { return columns_; }
    // floor(t) within [0, count); NaN gives 0.
    static int Cell(double t, int count) {
        if (!(t >= 1.0)) return 0;
        return t >= count ? count - 1 : static_cast<int>(t);
    }
    // The ids in cell (column, row).
    const std::uint32_t* CellBegin(int column, int row) const {
        return items_.data() + start_[Index(column, row)];
    }
    const std::uint32_t* CellEnd(int column, int row) const {
        return items_.data() + start_[Index(column, row) + 1];
    }

    // Calls visit(id) for each id in the cells `query` meets (an id may come
    // more than once) until visit returns true; returns whether it did.
    template <class Visit>
    bool Any(const Box& query, Visit&& visit) const {
        const int c0 = Column(query.x0), c1 = Column(query.x1);
        const int r0 = Row(query.y0), r1 = Row(query.y1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (const std::uint32_t* it = CellBegin(c, r); it != CellEnd(c, r); ++it)
                    if (visit(*it)) return true;
        return false;
    }

    // Calls visit(i, j) for each two ids that share a cell (a pair may come
    // more than once) until visit returns true; returns whether it did.
    template <class Visit>
    bool AnyPair(Visit&& visit) const {
        for (size_t cell = 0; cell + 1 < start_.size(); ++cell) {
            const std::uint32_t* end = items_.data() + start_[cell + 1];
            for (const std::uint32_t* i = items_.data() + start_[cell]; i != end; ++i)
                for (const std::uint32_t* j = i + 1; j != end; ++j)
                    if (visit(*i, *j)) return true;
        }
        return false;
    }

private:
    size_t Index(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    }
    double x0_ = 0.0, y0_ = 0.0, scaleX_ = 0.0, scaleY_ = 0.0;
    int columns_ = 1, rows_ = 1;
    std::vector<std::uint32_t> start_;  // cell i holds items_[start_[i], start_[i + 1])
    std::vector<std::uint32_t> items_;
};

// The signed count (upwards +1) of edge a-b crossing the ray left of
// (px, py), as Math2D::PointInPoly counts it: a point is inside a ring when
// the sum over its edges is 1 or -1.
inline int LeftCrossing(double ax, double ay, double bx, double by, double px, double py) {
    const bool aBelow = ay < py;
    if (aBelow == (by < py)) return 0;
    const bool aLeft = ax < px;
    bool left = aLeft;
    if (aLeft != (bx < px)) {
        const double x = bx - (by - py) * (ax - bx) / (ay - by);
        left = px > x;
    }
    return left ? (aBelow ? 1 : -1) : 0;
}

// `extent` raised to the size of p's coordinates; NaN raises it to infinity.
double RaiseExtent(double extent, const Vector2D& p);

// Whether `ring` holds the `count` points from `points`, in order, bit for bit.
bool SamePoints(const PointList& ring, const Vector2D* points, size_t count);

// The edges of ring `after` that are not edges of ring `before`. Edge k of a
// ring runs from point k - 1 to point k (edge 0 closes it). An edge of
// `after` is kept when an edge of `before` not kept yet has the same two
// points, bit for bit and in the same order; the others are `added`, and
// the edges of `before` not kept are `removed`. False, with the lists
// unfinished, when more than `limit` edges are added or removed.
bool RingChanges(const std::vector<Vector2D>& before, const PointList& after, size_t limit,
                 std::vector<std::uint32_t>& added, std::vector<std::uint32_t>& removed);

// A grid over the edges of one closed ring. Edge k runs from point k - 1 to
// point k; edge 0 is the closing edge. The grid keeps a copy of the points,
// so it answers for the ring as it was when built.
class EdgeGrid {
public:
    // Without `forContains` Contains walks every edge.
    explicit EdgeGrid(const PointList& ring, bool forContains = true);

    size_t Edges() const { return points_.size(); }
    const Vector2D& From(size_t k) const { return points_[k == 0 ? points_.size() - 1 : k - 1]; }
    const Vector2D& To(size_t k) const { return points_[k]; }

    // Whether segment a-b crosses an edge: Math2D::SegmentsCross with the
    // segment first (`segmentFirst`) or the edge first.
    bool Crosses(const Vector2D& a, const Vector2D& b, bool segmentFirst) const;
    // Math2D::PointInPoly(point, ring).
    bool Contains(const Vector2D& point) const;
    // Math2D::PolyIntersectPoly with this ring as the first polygon.
    bool CrossesRing(const PointList& other) const;
    // Math2D::PolyInPoly with this ring as the outer polygon.
    bool HoldsRing(const PointList& other) const;

    // Calls visit(k) for the edges whose boxes may meet `query`, as BoxGrid::Any.
    template <class Visit>
    bool AnyNear(const Box& query, Visit&& visit) const {
        return grid_.Any(query, visit);
    }
    const Box& EdgeBox(size_t k) const { return boxes_[k]; }
    // The ring's points as they were when the grid was built.
    const std::vector<Vector2D>& Points() const { return points_; }

private:
    struct BandEdge {
        double ax, ay, bx, by;  // from a to b
        int column;             // the grid column of the smaller x
    };
    std::vector<Vector2D> points_;
    std::vector<Box> boxes_;  // each edge's box
    double extent_ = 0.0;     // the largest |x| or |y| of the ring
    BoxGrid grid_;
    // Horizontal bands for Contains, with the edges meeting each band in the
    // order of their columns:
    // rowEdges_[rowStart_[r], rowStart_[r + 1]). Band(y) is monotone.
    int Band(double y) const { return BoxGrid::Cell((y - bandY0_) * bandScale_, bands_); }
    double bandY0_ = 0.0, bandScale_ = 0.0;
    int bands_ = 1;
    std::vector<std::uint32_t> rowStart_;
    std::vector<BandEdge> rowEdges_;
};

}  // namespace geometry
