#include "geometry/shapes/EdgeGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "geometry/shapes/Math2D.h"

namespace geometry {

namespace {

constexpr double kRoundoff = 0x1p-53;
// A grid has at most this many cells a side.
constexpr double kMaxSide = 4096.0;

bool Finite(const Box& b) {
    return std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1);
}

// `extent` raised to |v|; NaN raises it to infinity.
double Raise(double extent, double v) {
    const double m = std::fabs(v);
    if (m <= extent) return extent;
    return m > extent ? m : INFINITY;
}

}  // namespace

Box Box::Of(const Vector2D& a, const Vector2D& b) {
    const Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (Finite(box) && std::isfinite(a.x + a.y + b.x + b.y)) return box;
    return {-INFINITY, -INFINITY, INFINITY, INFINITY};
}

double CrossingReach(double extent) {
    // Each cross product is off by at most 32u e^2 (u the unit roundoff, e
    // the extent); doubled for safety. Its quotient by a divisor of at least
    // the parallel threshold is then off by delta, and the crossing lies
    // within delta * 2e of each segment's box per axis.
    const double err = 64.0 * kRoundoff * extent * extent;
    const double divisor = Math2D::kParallelThreshold;
    if (!(err < 0.25 * divisor)) return INFINITY;
    const double delta = 3.0 * err / (divisor - err) + 8.0 * kRoundoff;
    // Both boxes, doubled for safety.
    return 8.0 * extent * delta;
}

BoxGrid::BoxGrid(const std::vector<Box>& boxes, double maxPerBox) {
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    bool finite = true;
    for (const Box& b : boxes) {
        if (!Finite(b)) {
            finite = false;
            break;
        }
        minX = std::min(minX, b.x0);
        minY = std::min(minY, b.y0);
        maxX = std::max(maxX, b.x1);
        maxY = std::max(maxY, b.y1);
    }
    const double w = maxX - minX, h = maxY - minY;
    // Cells about twice the mean box side, so that a query meets a few cells
    // holding a few boxes each; at most `maxPerBox` cells a box.
    double side = 0.0;
    for (const Box& b : boxes) side += std::max(b.x1 - b.x0, b.y1 - b.y0);
    side = 2.0 * side / static_cast<double>(std::max<size_t>(boxes.size(), 1));
    const double most = std::max(1.0, maxPerBox * static_cast<double>(boxes.size()));
    double cells = side > 0.0 ? std::clamp(w / side * (h / side), 1.0, most) : most;
    if (!finite || boxes.empty() || !std::isfinite(w) || !std::isfinite(h)) cells = 1.0;
    x0_ = finite && !boxes.empty() ? minX : 0.0;
    y0_ = finite && !boxes.empty() ? minY : 0.0;

    // Long boxes lie in many cells: coarser grids until the items stay few.
    // Each box's cells in the grid last tried.
    struct CellRange {
        int c0, c1, r0, r1;
    };
    std::vector<CellRange> ranges;
    ranges.reserve(boxes.size());
    const size_t itemLimit = 16 * boxes.size() + 4096;
    for (;;) {
        double columns = 1.0, rows = 1.0;
        if (cells > 1.0) {
            if (w > 0.0 && h > 0.0) {
                columns = std::clamp(std::round(std::sqrt(cells * w / h)), 1.0, kMaxSide);
                rows = std::clamp(std::ceil(cells / columns), 1.0, kMaxSide);
            } else if (w > 0.0) {
                columns = std::min(cells, kMaxSide);
            } else if (h > 0.0) {
                rows = std::min(cells, kMaxSide);
            }
        }
        columns_ = static_cast<int>(columns);
        rows_ = static_cast<int>(rows);
        scaleX_ = columns_ > 1 ? columns / w : 0.0;
        scaleY_ = rows_ > 1 ? rows / h : 0.0;

        size_t total = 0;
        ranges.clear();
        for (const Box& b : boxes) {
            const CellRange& range =
                ranges.emplace_back(CellRange{Column(b.x0), Column(b.x1), Row(b.y0), Row(b.y1)});
            total +=
                static_cast<size_t>(range.c1 - range.c0 + 1) * static_cast<size_t>(range.r1 - range.r0 + 1);
        }
        if (total <= itemLimit || cells <= 1.0) break;
        cells = std::floor(cells / 4.0);
    }

    const size_t count = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    start_.assign(count + 1, 0);
    for (const CellRange& range : ranges)
        for (int r = range.r0; r <= range.r1; ++r)
            for (int c = range.c0; c <= range.c1; ++c) ++start_[Index(c, r) + 1];
    for (size_t i = 1; i <= count; ++i) start_[i] += start_[i - 1];
    items_.resize(start_[count]);
    std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
    for (size_t id = 0; id < ranges.size(); ++id) {
        const CellRange& range = ranges[id];
        for (int r = range.r0; r <= range.r1; ++r)
            for (int c = range.c0; c <= range.c1; ++c)
                items_[fill[Index(c, r)]++] = static_cast<std::uint32_t>(id);
    }
}

namespace {

std::vector<Vector2D> CopyPoints(const PointList& ring) {
    std::vector<Vector2D> points;
    points.reserve(ring.size());
    for (const Vector2DPtr& p : ring) points.push_back(*p);
    return points;
}

std::vector<Box> EdgeBoxes(const std::vector<Vector2D>& points) {
    std::vector<Box> boxes;
    boxes.reserve(points.size());
    for (size_t k = 0; k < points.size(); ++k)
        boxes.push_back(Box::Of(points[k == 0 ? points.size() - 1 : k - 1], points[k]));
    return boxes;
}

}  // namespace

EdgeGrid::EdgeGrid(const PointList& ring, bool forContains)
    : points_(CopyPoints(ring)), boxes_(EdgeBoxes(points_)), grid_(boxes_) {
    double minY = INFINITY, maxY = -INFINITY, spans = 0.0;
    for (size_t k = 0; k < points_.size(); ++k) {
        const Vector2D& p = points_[k];
        extent_ = Raise(Raise(extent_, p.x), p.y);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        spans += std::fabs(p.y - From(k).y);
    }
    // Bands about as high as an edge is on average, so that an edge lies in
    // about two; one band when the grid is not for Contains.
    const double height = maxY - minY;
    const double n = static_cast<double>(points_.size());
    if (forContains && std::isfinite(extent_) && height > 0.0 && std::isfinite(height)) {
        const double band = std::max(spans / n, 2.0 * height / n);
        bands_ = static_cast<int>(std::clamp(height / band, 1.0, 65536.0));
        bandY0_ = minY;
        bandScale_ = bands_ / height;
    }
    rowStart_.assign(static_cast<size_t>(bands_) + 1, 0);
    // Each edge's first column and its bands.
    struct EdgeCells {
        int column, r0, r1;
    };
    std::vector<EdgeCells> cells;
    cells.reserve(points_.size());
    for (const Box& box : boxes_) {
        const EdgeCells& c = cells.emplace_back(EdgeCells{grid_.Column(box.x0), Band(box.y0), Band(box.y1)});
        for (int r = c.r0; r <= c.r1; ++r) ++rowStart_[static_cast<size_t>(r) + 1];
    }
    for (size_t r = 1; r < rowStart_.size(); ++r) rowStart_[r] += rowStart_[r - 1];
    rowEdges_.resize(rowStart_.back());
    // Filled in the order of the edges' first grid columns, so that each
    // band runs from left to right.
    std::vector<std::uint32_t> byColumn(static_cast<size_t>(grid_.Columns()) + 1, 0);
    for (const EdgeCells& c : cells) ++byColumn[static_cast<size_t>(c.column) + 1];
    for (size_t c = 1; c < byColumn.size(); ++c) byColumn[c] += byColumn[c - 1];
    std::vector<std::uint32_t> order(points_.size());
    for (size_t k = 0; k < points_.size(); ++k)
        order[byColumn[static_cast<size_t>(cells[k].column)]++] = static_cast<std::uint32_t>(k);
    std::vector<std::uint32_t> fill(rowStart_.begin(), rowStart_.end() - 1);
    for (const std::uint32_t k : order) {
        const Vector2D& a = From(k);
        const Vector2D& b = To(k);
        const EdgeCells& c = cells[k];
        for (int r = c.r0; r <= c.r1; ++r)
            rowEdges_[fill[static_cast<size_t>(r)]++] = {a.x, a.y, b.x, b.y, c.column};
    }
}

bool EdgeGrid::Crosses(const Vector2D& a, const Vector2D& b, bool segmentFirst) const {
    if (points_.empty()) return false;
    const double extent = Raise(Raise(Raise(Raise(extent_, a.x), a.y), b.x), b.y);
    const Box query = Box::Of(a, b).Grown(CrossingReach(extent));
    return AnyNear(query, [&](std::uint32_t k) {
        const Vector2D& p = From(k);
        const Vector2D& q = To(k);
        if (!boxes_[k].Meets(query)) return false;
        return segmentFirst ? Math2D::SegmentsCross(a, b, p, q) : Math2D::SegmentsCross(p, q, a, b);
    });
}

// The quadrant winding sum of Math2D::PointInPoly is four times the signed
// count of edges crossing the ray to the left of the point (upwards +1),
// where an edge from below to above (y < py against y >= py) crosses it when
// both ends are left of the point (x < px), or, with one end on each side,
// when the point is right of the edge at its height, computed as there.
// Only edges in the point's band can cross, and only those with an end left
// of the point: none whose first column lies right of the point's.
bool EdgeGrid::Contains(const Vector2D& point) const {
    if (points_.size() < 3) return false;
    const size_t band = static_cast<size_t>(Band(point.y));
    const int last = grid_.Column(point.x);
    int crossings = 0;
    const BandEdge* end = rowEdges_.data() + rowStart_[band + 1];
    for (const BandEdge* e = rowEdges_.data() + rowStart_[band]; e != end && e->column <= last; ++e)
        crossings += LeftCrossing(e->ax, e->ay, e->bx, e->by, point.x, point.y);
    return crossings == 1 || crossings == -1;
}

namespace {

bool Same(const Vector2D& a, const Vector2D& b) {
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y);
}

}  // namespace

double RaiseExtent(double extent, const Vector2D& p) {
    return Raise(Raise(extent, p.x), p.y);
}

bool SamePoints(const PointList& ring, const Vector2D* points, size_t count) {
    if (ring.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!Same(*ring[i], points[i])) return false;
    return true;
}

bool RingChanges(const std::vector<Vector2D>& before, const PointList& after, size_t limit,
                 std::vector<std::uint32_t>& added, std::vector<std::uint32_t>& removed) {
    added.clear();
    removed.clear();
    const size_t n = before.size(), m = after.size();
    const auto from = [&](size_t i) -> const Vector2D& { return before[i == 0 ? n - 1 : i - 1]; };
    std::vector<char> kept(n, 0);
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t last = kNone;  // the edge of `before` kept for the previous edge
    size_t searches = 0;
    for (size_t k = 0; k < m; ++k) {
        const Vector2D& a = *after[k == 0 ? m - 1 : k - 1];
        const Vector2D& b = *after[k];
        size_t found = kNone;
        // Runs of kept edges follow `before`; a full search where one breaks.
        if (last != kNone) {
            const size_t i = last + 1 == n ? 0 : last + 1;
            if (!kept[i] && Same(before[i], b) && Same(from(i), a)) found = i;
        }
        if (found == kNone) {
            if (++searches > 2 * limit + 2) return false;
            const std::uint64_t x = std::bit_cast<std::uint64_t>(b.x);
            for (size_t i = 0; i < n; ++i) {
                if (std::bit_cast<std::uint64_t>(before[i].x) != x) continue;
                if (!kept[i] && Same(before[i], b) && Same(from(i), a)) {
                    found = i;
                    break;
                }
            }
        }
        if (found == kNone) {
            added.push_back(static_cast<std::uint32_t>(k));
            if (added.size() > limit) return false;
        } else {
            kept[found] = 1;
        }
        last = found;
    }
    for (size_t i = 0; i < n; ++i) {
        if (kept[i]) continue;
        removed.push_back(static_cast<std::uint32_t>(i));
        if (removed.size() > limit) return false;
    }
    return true;
}

bool EdgeGrid::CrossesRing(const PointList& other) const {
    if (other.size() < 2 || points_.empty()) return false;
    const Vector2D* prev = other.back().get();
    for (const Vector2DPtr& p : other) {
        if (Crosses(*prev, *p, false)) return true;
        prev = p.get();
    }
    return false;
}

bool EdgeGrid::HoldsRing(const PointList& other) const {
    for (const Vector2DPtr& p : other)
        if (!Contains(*p)) return false;
    return !CrossesRing(other);
}

}  // namespace geometry
