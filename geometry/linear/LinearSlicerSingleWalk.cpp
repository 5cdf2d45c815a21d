#include "geometry/linear/LinearSlicerSingleWalk.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "geometry/linear/LinearSlicer.h"
#include "geometry/linear/LinearSlicerPlain.h"
#include "geometry/shapes/Math2D.h"

namespace geometry {

namespace {

// How far, relative to the coordinates, every vertex must lie from the line
// and every point located on it from every edge. Rounding in the crossing
// rule, the side filters and the winding test is some 1e-15 of the same
// scale, so a margin a hundred thousand times larger leaves each of them
// exact (and still lets edges at the crossings run nearly along the cut).
constexpr double kMargin = 1e-10;
// Shorter parts are left to the general path (its own limit is 0.001).
constexpr double kShortestPart = 0.01;

template <class T, size_t N>
using SmallList = LinearSlicerSingleWalk::SmallList<T, N>;

// The side of v against the line from a along (lx, ly), as SideFilter rounds it.
inline double SideOf(double x1, double y1, double lx, double ly, const Vector2D& v) {
    return lx * (y1 - v.y) - ly * (x1 - v.x);
}

// Where the line meets one straddling edge.
struct LineHit {
    double t;  // position along the slice, 0 at A and 1 at B
    double g;  // |slice| times the sine of the angle between edge and slice
    int dir;   // the winding it adds to the points of the line before it
};

// The line through the slice with the rings' hits on it.
class Line {
public:
    Line(const Vector2D& a, const Vector2D& b) : a_(a), lx_(b.x - a.x), ly_(b.y - a.y) {
        length2_ = lx_ * lx_ + ly_ * ly_;
    }
    double Length2() const { return length2_; }
    double Position(double x, double y) const { return ((x - a_.x) * lx_ + (y - a_.y) * ly_) / length2_; }

    // The hits of one ring, in its walk order.
    void AddRing(const PointList& ring, const LinearSlicerSingleWalk::RingScan& scan) {
        starts_.push_back(hits_.size());
        const size_t n = ring.size();
        for (const LinearSlicerSingleWalk::Straddle& s : scan.straddles) {
            const Vector2D& p = *ring[(s.edge + n - 1) % n];
            const Vector2D& q = *ring[s.edge];
            const double sp = SideOf(a_.x, a_.y, lx_, ly_, p);
            const double sq = SideOf(a_.x, a_.y, lx_, ly_, q);
            const double f = sp / (sp - sq);
            const double t = Position(p.x + f * (q.x - p.x), p.y + f * (q.y - p.y));
            const double g = std::fabs(sq - sp) / std::hypot(q.x - p.x, q.y - p.y);
            hits_.push_back({t, g, sq > sp ? 1 : -1});
        }
    }

    // Whether the point (x, y) of the line lies clear of every edge, so that
    // the winding test gives it the winding counted here.
    bool Clear(double x, double y, double margin) const {
        const double t = Position(x, y);
        const double length = std::sqrt(length2_);
        for (const LineHit& h : hits_)
            if (!(std::fabs(t - h.t) * h.g * length > margin)) return false;
        return true;
    }

    // Where the point lies: the first ring (the outline is ring 0) whose
    // winding around it is one, or -1.
    int Ring(double x, double y) const {
        const double t = Position(x, y);
        int found = -1;
        for (size_t r = 0; r < starts_.size(); ++r) {
            const size_t end = r + 1 < starts_.size() ? starts_[r + 1] : hits_.size();
            int winding = 0;
            for (size_t i = starts_[r]; i < end; ++i)
                if (hits_[i].t > t) winding += hits_[i].dir;
            if (winding != 1 && winding != -1) continue;
            found = static_cast<int>(r);
            if (r > 0) break;  // in a hole
        }
        return found;
    }
    // In the material: inside the outline and in no hole.
    bool InMaterial(double x, double y) const { return Ring(x, y) == 0; }
    // Outside the outline and in no hole.
    bool Outside(double x, double y) const { return Ring(x, y) == -1; }

private:
    const Vector2D& a_;
    double lx_, ly_, length2_;
    SmallList<LineHit, 16> hits_;  // every ring's, ring after ring
    SmallList<size_t, 4> starts_;  // where each ring's hits begin
};

struct Crossing {
    double x, y;
    double distance;  // from A
};

// The signed sum over the edges strictly between straddles s1 and s2 of the
// normalised ring, from the sums taken before any reversal.
double SumBetween(const LinearSlicerSingleWalk::RingScan& scan, const LinearSlicerSingleWalk::Straddle& s1,
                  const LinearSlicerSingleWalk::Straddle& s2) {
    if (!scan.reversed) return s2.before - s1.before - s1.term;
    // Reversed, edge j of the walk is edge (n - j) % n of the scan, run
    // backwards: the same terms, negated, over the scan's edges between
    // s2 and s1.
    const double to = s1.edge == 0 ? scan.sum : s1.before;
    return -(to - s2.before - s2.term);
}

// One term of the signed sum, for the edge from a to b.
inline double Term(const Vector2D& a, const Vector2D& b) {
    return (b.x - a.x) * (b.y + a.y);
}

// A straddle's term in the normalised ring's direction.
double NormalTerm(const LinearSlicerSingleWalk::RingScan& scan, const LinearSlicerSingleWalk::Straddle& s) {
    return scan.reversed ? -s.term : s.term;
}

// The signed sum over the edges after straddle `from` and before straddle
// `to`, going round the normalised ring.
double RunSum(const LinearSlicerSingleWalk::RingScan& scan, const LinearSlicerSingleWalk::Straddle& from,
              const LinearSlicerSingleWalk::Straddle& to) {
    if (from.edge < to.edge) return SumBetween(scan, from, to);
    const double total = scan.reversed ? -scan.sum : scan.sum;
    return total - SumBetween(scan, to, from) - NormalTerm(scan, from) - NormalTerm(scan, to);
}

// A ring put together from single points and runs of other rings' points,
// read forwards or backwards, without copying them.
class Chain {
public:
    void Add(const Vector2DPtr* first, size_t count, bool backwards) {
        if (count == 0) return;
        runs_[size_++] = {first, count, backwards};
        total_ += count;
    }
    void Add(const Vector2DPtr& point) { Add(&point, 1, false); }
    size_t size() const { return total_; }
    const Vector2DPtr& operator[](size_t i) const {
        for (size_t r = 0;; ++r) {
            if (i < runs_[r].count) return runs_[r].backwards ? *(runs_[r].first - i) : runs_[r].first[i];
            i -= runs_[r].count;
        }
    }
    // Appends points [from, to) to `out`.
    void Append(size_t from, size_t to, PointList& out) const {
        for (size_t r = 0; r < size_ && from < to; ++r) {
            const Run& run = runs_[r];
            if (from < run.count) {
                const size_t end = std::min(run.count, to);
                if (run.backwards) {
                    const auto last = std::make_reverse_iterator(run.first + 1);
                    out.insert(out.end(), last + static_cast<std::ptrdiff_t>(from),
                               last + static_cast<std::ptrdiff_t>(end));
                } else {
                    out.insert(out.end(), run.first + from, run.first + end);
                }
                if (to <= run.count) return;
                from = 0;
            } else {
                from -= run.count;
            }
            to -= run.count;
        }
    }

private:
    struct Run {
        const Vector2DPtr* first;
        size_t count;
        bool backwards;
    };
    Run runs_[8];
    size_t size_ = 0;
    size_t total_ = 0;
};

using Part = LinearSlicerSingleWalk::Part;
using RingScan = LinearSlicerSingleWalk::RingScan;
using Straddle = LinearSlicerSingleWalk::Straddle;

// The slice through the polygon's one hole, outside to outside, as the
// general path makes it from the two located parts: the first opens the
// hole to the outside (the outline walked from its crossing, then the hole
// backwards from its own), the second cuts that ring in two. Here the ring
// is only read through, never built. Null when the walk cannot be sure of
// giving the same.
Slice2DPtr ThroughHole(const Polygon2DPtr& polygon, const Pair2D& slice, const RingScan& outline,
                       const RingScan& hole, const std::vector<Part>& parts) {
    const Part& in = parts[0];
    const Part& out = parts[1];
    if (in.endInMaterial[0] || in.endInMaterial[1] || out.endInMaterial[0] || out.endInMaterial[1] ||
        in.endHole[0] != -1 || in.endHole[1] != 0 || out.endHole[0] != 0 || out.endHole[1] != -1)
        return nullptr;
    const PointList& o = *polygon->points;
    const PointList& h = *(*polygon->holes)[0]->points;
    const size_t n = o.size(), m = h.size();
    double x, y;

    // The first part: one crossing with the outline (edge k), one with the
    // hole walked backwards (its edge j), each computed as that walk does.
    const Straddle* atOutline = nullptr;
    const Straddle* atHole = nullptr;
    double ox = 0, oy = 0, hx = 0, hy = 0;
    for (const Straddle& s : outline.straddles) {
        if (!Math2D::SegmentCrossing(*o[s.edge], *o[(s.edge + n - 1) % n], in.longA, in.longB, x, y))
            continue;
        if (atOutline) return nullptr;
        atOutline = &s;
        ox = x;
        oy = y;
    }
    for (const Straddle& s : hole.straddles) {
        if (!Math2D::SegmentCrossing(*h[(s.edge + m - 1) % m], *h[s.edge], in.longA, in.longB, x, y))
            continue;
        if (atHole) return nullptr;
        atHole = &s;
        hx = x;
        hy = y;
    }
    if (!atOutline || !atHole) return nullptr;
    const size_t k = atOutline->edge;
    const size_t j = (m - atHole->edge) % m;  // the edge in the backward walk
    const Vector2DPtr outlineStart = std::make_shared<Vector2D>(ox, oy);
    const Vector2DPtr outlineEnd = std::make_shared<Vector2D>(ox, oy);
    const Vector2DPtr holeStart = std::make_shared<Vector2D>(hx, hy);
    const Vector2DPtr holeEnd = std::make_shared<Vector2D>(hx, hy);
    Chain ring;
    ring.Add(outlineStart);
    ring.Add(o.data() + k, n - k, false);
    ring.Add(o.data(), k, false);
    ring.Add(outlineEnd);
    ring.Add(holeStart);
    ring.Add(h.data() + (m - 1 - j), m - j, true);
    ring.Add(h.data() + (m - 1), j, true);
    ring.Add(holeEnd);
    const size_t total = ring.size();

    // The second part against that ring, edge by edge: the outline's
    // straddling edges, the hole's, and the edges at the opening.
    struct Hit {
        size_t edge;  // in the opened ring
        double x, y;
        const Straddle* straddle;
        bool onOutline;
    };
    SmallList<Hit, 4> hits;
    for (const Straddle& s : outline.straddles) {
        if (s.edge == k) continue;
        if (Math2D::SegmentCrossing(*o[(s.edge + n - 1) % n], *o[s.edge], out.longA, out.longB, x, y))
            hits.push_back({1 + (s.edge + n - k) % n, x, y, &s, true});
    }
    for (const Straddle& s : hole.straddles) {
        const size_t i = (m - s.edge) % m;
        if (i == j) continue;
        if (Math2D::SegmentCrossing(*h[s.edge], *h[(s.edge + m - 1) % m], out.longA, out.longB, x, y))
            hits.push_back({n + 3 + (i + m - j) % m, x, y, &s, false});
    }
    for (const size_t edge : {size_t{0}, size_t{1}, n + 1, n + 2, n + 3, total - 1})
        if (Math2D::SegmentCrossing(*ring[(edge + total - 1) % total], *ring[edge], out.longA, out.longB, x,
                                    y))
            return nullptr;
    if (hits.size() != 2 || !hits[0].onOutline || hits[1].onOutline) return nullptr;
    const Hit& first = hits[0];
    const Hit& second = hits[1];
    const size_t k1 = first.edge, k2 = second.edge;
    const Vector2D c1(first.x, first.y), c2(second.x, second.y);

    // Both sides must be kept by a wide margin over the rounding of their
    // signed sums.
    const double firstSum = RunSum(outline, *atOutline, *first.straddle) -
                            RunSum(hole, *atHole, *second.straddle) + Term(*outlineStart, *ring[1]) +
                            Term(*ring[k1 - 1], c1) + Term(c1, c2) + Term(c2, *ring[k2]) +
                            Term(*ring[total - 2], *holeEnd) + Term(*holeEnd, *outlineStart);
    const double secondSum = RunSum(outline, *first.straddle, *atOutline) -
                             RunSum(hole, *second.straddle, *atHole) + Term(c1, *ring[k1]) +
                             Term(*ring[n], *outlineEnd) + Term(*outlineEnd, *holeStart) +
                             Term(*holeStart, *ring[n + 3]) + Term(*ring[k2 - 1], c2) + Term(c2, c1);
    const double whole =
        (outline.reversed ? -outline.sum : outline.sum) - (hole.reversed ? -hole.sum : hole.sum);
    const double error = static_cast<double>(n + m + 16) * 0x1p-50 * (outline.absSum + hole.absSum);
    const double least = LinearSlicerPlain::kEmptySide * (std::fabs(whole) + error) + 2.0 * error;
    if (!(std::fabs(firstSum) > least) || !(std::fabs(secondSum) > least)) return nullptr;

    auto x1 = std::make_shared<Vector2D>(c1);
    auto x2 = std::make_shared<Vector2D>(c2);
    auto firstPoints = std::make_shared<PointList>();
    firstPoints->reserve(k1 + 2 + (total - k2));
    ring.Append(0, k1, *firstPoints);
    firstPoints->push_back(x1);
    firstPoints->push_back(x2);
    ring.Append(k2, total, *firstPoints);
    auto secondPoints = std::make_shared<PointList>();
    secondPoints->reserve(k2 - k1 + 2);
    secondPoints->push_back(std::move(x1));
    ring.Append(k1, k2, *secondPoints);
    secondPoints->push_back(std::move(x2));

    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    result->collisions = std::make_shared<PointList>(PointList{in.a, in.b, out.a, out.b});
    result->AddSlice(Pair2D(std::make_shared<Vector2D>(in.longA), std::make_shared<Vector2D>(in.longB)));
    result->AddSlice(Pair2D(std::make_shared<Vector2D>(out.longA), std::make_shared<Vector2D>(out.longB)));
    auto pieces = std::make_shared<PolygonList>();
    pieces->reserve(2);
    pieces->push_back(std::make_shared<Polygon2D>(std::move(firstPoints)));
    pieces->push_back(std::make_shared<Polygon2D>(std::move(secondPoints)));
    result->SetPolygons(std::move(pieces));
    return result;
}

}  // namespace

LinearSlicerSingleWalk::RingScan LinearSlicerSingleWalk::Scan(const PointList& ring, const Vector2D& a,
                                                              const Vector2D& b) {
    RingScan scan;
    const size_t n = ring.size();
    if (n == 0) return scan;
    const Vector2DPtr* points = ring.data();
    // The straddles go to a buffer on the stack, so that nothing in the
    // loop calls out (the loop's values then stay in registers); a ring
    // crossed more often is walked once more.
    constexpr size_t kBuffered = 16;
    Straddle buffered[kBuffered];
    size_t count = 0;
    {
        const double x1 = a.x, y1 = a.y, lx = b.x - a.x, ly = b.y - a.y;
        const auto record = [&](size_t i, double before, double term) {
            if (count < kBuffered) buffered[count] = {i, before, term};
            ++count;
        };
        // Two vertices at a time, lane by lane the same arithmetic as one
        // at a time; the sum still adds its terms in order. The min and
        // max are written so that each keeps its register; they differ
        // from the other order only for NaN, which sends the polygon the
        // general way.
        using Lanes = double __attribute__((vector_size(16)));
        using Bits = long long __attribute__((vector_size(16)));
        constexpr Bits kMagnitude = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL};  // all but the sign
        const Lanes x1s = {x1, x1}, y1s = {y1, y1}, lxs = {lx, lx}, lys = {ly, ly};
        const Vector2D* prev = points[n - 1].get();
        bool prevLeft = lx * (y1 - prev->y) - ly * (x1 - prev->x) > 0.0;
        double sum = 0.0;
        Lanes nearest = {INFINITY, INFINITY};
        Lanes minX = {1e10, 1e10}, minY = minX, maxX = {-1e10, -1e10}, maxY = maxX;
        size_t i = 0;
        for (; i + 1 < n; i += 2) {
            const Vector2D* p = points[i].get();
            const Vector2D* q = points[i + 1].get();
            const Lanes x = {p->x, q->x}, y = {p->y, q->y};
            const Lanes px = {prev->x, p->x}, py = {prev->y, p->y};
            const Lanes term = (x - px) * (y + py);
            const Lanes side = lxs * (y1s - y) - lys * (x1s - x);
            const bool left0 = side[0] > 0.0, left1 = side[1] > 0.0;
            if (left0 != prevLeft || left1 != left0) [[unlikely]] {
                if (left0 != prevLeft) record(i, sum, term[0]);
                if (left1 != left0) record(i + 1, sum + term[0], term[1]);
            }
            sum += term[0];
            sum += term[1];
            const Lanes distance = reinterpret_cast<Lanes>(reinterpret_cast<Bits>(side) & kMagnitude);
            nearest = nearest < distance ? nearest : distance;
            minX = minX < x ? minX : x;
            minY = minY < y ? minY : y;
            maxX = maxX > x ? maxX : x;
            maxY = maxY > y ? maxY : y;
            prevLeft = left1;
            prev = q;
        }
        if (i < n) {
            const double x = points[i]->x, y = points[i]->y;
            const double term = (x - prev->x) * (y + prev->y);
            const double side = lx * (y1 - y) - ly * (x1 - x);
            if ((side > 0.0) != prevLeft) record(i, sum, term);
            sum += term;
            nearest[0] = std::min(nearest[0], std::fabs(side));
            minX[0] = std::min(minX[0], x);
            minY[0] = std::min(minY[0], y);
            maxX[0] = std::max(maxX[0], x);
            maxY[0] = std::max(maxY[0], y);
        }
        const auto least = [](Lanes v) { return v[0] < v[1] ? v[0] : v[1]; };
        const auto most = [](Lanes v) { return v[0] > v[1] ? v[0] : v[1]; };
        scan.sum = sum;
        scan.nearest = least(nearest);
        scan.minX = least(minX);
        scan.minY = least(minY);
        scan.maxX = most(maxX);
        scan.maxY = most(maxY);
        // Each term is at most the width times twice the largest |y|.
        scan.absSum = static_cast<double>(n) * (scan.maxX - scan.minX) * 2.0 *
                      std::max(std::fabs(scan.minY), std::fabs(scan.maxY)) * (1.0 + 0x1p-40);
    }
    if (count <= kBuffered) {
        for (size_t i = 0; i < count; ++i) scan.straddles.push_back(buffered[i]);
        return scan;
    }
    const double x1 = a.x, y1 = a.y, lx = b.x - a.x, ly = b.y - a.y;
    double before = 0.0;
    double px = points[n - 1]->x, py = points[n - 1]->y;
    bool prevLeft = SideOf(x1, y1, lx, ly, *points[n - 1]) > 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double x = points[i]->x, y = points[i]->y;
        const double term = (x - px) * (y + py);
        const bool left = SideOf(x1, y1, lx, ly, *points[i]) > 0.0;
        if (left != prevLeft) scan.straddles.push_back({i, before, term});
        before += term;
        prevLeft = left;
        px = x;
        py = y;
    }
    return scan;
}

void LinearSlicerSingleWalk::Normalize(PointList& ring, RingScan& scan) {
    if (scan.sum > 0.0) return;
    std::reverse(ring.begin(), ring.end());
    scan.reversed = true;
    // Edge i becomes edge (n - i) % n: edge 0 stays first, the rest turn round.
    const size_t n = ring.size();
    for (Straddle& s : scan.straddles) s.edge = (n - s.edge) % n;
    auto rest = scan.straddles.begin();
    if (rest != scan.straddles.end() && rest->edge == 0) ++rest;
    std::reverse(rest, scan.straddles.end());
}

void LinearSlicerSingleWalk::Lengthen(const Vector2D& a, const Vector2D& b, Vector2D& longA,
                                      Vector2D& longB) {
    const double grow = static_cast<double>(LinearSlicer::precision);
    longA.Set(a);
    longB.Set(b);
    const double angle = Vector2D::Atan2(longA, longB);
    longA.Push(angle, grow);
    longB.Push(angle, -grow);
}

Slice2DPtr LinearSlicerSingleWalk::Slice(const Polygon2DPtr& polygon, const Pair2D& slice,
                                         const RingScan& outline, std::span<const RingScan> holes,
                                         double bound, std::vector<Part>& parts) {
    const PointList& points = *polygon->points;
    const PolygonList& holeList = *polygon->holes;
    const Vector2D& a = *slice.A;
    const Vector2D& b = *slice.B;
    const size_t n = points.size();
    if (n < 3) return nullptr;
    Line line(a, b);
    if (!(line.Length2() > 0.0)) return nullptr;

    // The crossings of the slice, outline first and then each hole, as the
    // general path finds them: its side filter passes exactly the
    // straddling edges once every vertex lies clear of the line.
    SmallList<Crossing, 16> crossings;
    const auto addCrossings = [&](const PointList& ring, const RingScan& scan) {
        const size_t m = ring.size();
        double x, y;
        for (const Straddle& s : scan.straddles) {
            if (!Math2D::SegmentCrossing(a, b, *ring[(s.edge + m - 1) % m], *ring[s.edge], x, y)) continue;
            const double d = Vector2D::Distance(Vector2D(x, y), a);
            crossings.push_back({x, y, std::isnan(d) ? INFINITY : d});
        }
    };
    addCrossings(points, outline);
    line.AddRing(points, outline);
    for (size_t h = 0; h < holeList.size(); ++h) {
        if (holeList[h]->points->size() < 3) return nullptr;
        addCrossings(*holeList[h]->points, holes[h]);
        line.AddRing(*holeList[h]->points, holes[h]);
    }
    if (crossings.size() < 2) return nullptr;
    // Stable, as the general path orders them.
    if (crossings.size() <= 32) {
        for (size_t i = 1; i < crossings.size(); ++i)
            for (size_t j = i; j > 0 && crossings[j].distance < crossings[j - 1].distance; --j)
                std::swap(crossings[j], crossings[j - 1]);
    } else {
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const Crossing& l, const Crossing& r) { return l.distance < r.distance; });
    }

    // The kept parts: those whose middle lies in the material, lengthened.
    struct Kept {
        size_t at;              // the part runs from crossings[at] to crossings[at + 1]
        double ax, ay, bx, by;  // the part lengthened
    };
    SmallList<Kept, 4> kept;
    double shortest = INFINITY;
    for (size_t i = 1; i < crossings.size(); ++i) {
        const Crossing& c = crossings[i - 1];
        const Crossing& d = crossings[i];
        if (!line.InMaterial((c.x + d.x) / 2.0, (c.y + d.y) / 2.0)) continue;
        Vector2D longA(0.0, 0.0), longB(0.0, 0.0);
        Lengthen(Vector2D(c.x, c.y), Vector2D(d.x, d.y), longA, longB);
        shortest = std::min(shortest, Vector2D::Distance(longA, longB));
        kept.push_back({i - 1, longA.x, longA.y, longB.x, longB.y});
    }
    if (kept.size() == 0 || !(shortest >= kShortestPart)) return nullptr;

    // Every vertex clear of the line and every point located clear of every
    // edge, by far more than rounding, the parts' own lines included.
    const double reach = std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y) + 2.0 * bound;
    const double margin =
        kMargin * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y)) * reach * (1.0 + reach / shortest);
    if (!(outline.nearest > margin)) return nullptr;
    for (const RingScan& scan : holes)
        if (!(scan.nearest > margin)) return nullptr;
    for (size_t i = 1; i < crossings.size(); ++i)
        if (!line.Clear((crossings[i - 1].x + crossings[i].x) / 2.0,
                        (crossings[i - 1].y + crossings[i].y) / 2.0, margin))
            return nullptr;
    for (const Kept& part : kept)
        if (!line.Clear(part.ax, part.ay, margin) || !line.Clear(part.bx, part.by, margin)) return nullptr;

    // From here on where every part lies is known: what this walk does not
    // cut itself, the general path cuts from the located parts.
    const auto located = [&]() -> Slice2DPtr {
        parts.resize(kept.size());
        for (size_t k = 0; k < kept.size(); ++k) {
            const Crossing& c = crossings[kept[k].at];
            const Crossing& d = crossings[kept[k].at + 1];
            Part& part = parts[k];
            part.a = std::make_shared<Vector2D>(c.x, c.y);
            part.b = std::make_shared<Vector2D>(d.x, d.y);
            part.longA.Set(kept[k].ax, kept[k].ay);
            part.longB.Set(kept[k].bx, kept[k].by);
            const Vector2D* ends[2] = {&part.longA, &part.longB};
            for (int e = 0; e < 2; ++e) {
                const int ring = line.Ring(ends[e]->x, ends[e]->y);
                part.endInMaterial[e] = ring == 0;
                part.endHole[e] = ring > 0 ? ring - 1 : -1;
            }
        }
        return nullptr;
    };
    if (kept.size() != 1) {
        located();
        return kept.size() == 2 && holeList.size() == 1
                   ? ThroughHole(polygon, slice, outline, holes[0], parts)
                   : nullptr;
    }
    const Crossing& first = crossings[kept[0].at];
    const Crossing& second = crossings[kept[0].at + 1];
    auto longA = std::make_shared<Vector2D>(kept[0].ax, kept[0].ay);
    auto longB = std::make_shared<Vector2D>(kept[0].bx, kept[0].by);
    if (!line.Outside(longA->x, longA->y) || !line.Outside(longB->x, longB->y)) return located();

    // The plain cut: the part crosses no hole and the outline twice.
    for (size_t h = 0; h < holeList.size(); ++h) {
        const PointList& ring = *holeList[h]->points;
        for (const Straddle& s : holes[h].straddles)
            if (Math2D::SegmentsCross(*longA, *longB, *ring[(s.edge + ring.size() - 1) % ring.size()],
                                      *ring[s.edge]))
                return located();
    }
    LinearSlicerPlain::Walk walk{};
    const Straddle* at[2] = {nullptr, nullptr};
    int count = 0;
    for (const Straddle& s : outline.straddles) {
        double x, y;
        if (!Math2D::SegmentCrossing(*points[(s.edge + n - 1) % n], *points[s.edge], *longA, *longB, x, y))
            continue;
        if (count == 2) return located();
        walk.edge[count] = s.edge;
        walk.x[count] = x;
        walk.y[count] = y;
        at[count++] = &s;
    }
    if (count != 2) return located();
    // The sides' signed sums, from the scan's: both sides must be kept by a
    // wide margin over their rounding.
    const double total = outline.reversed ? -outline.sum : outline.sum;
    walk.crossed = outline.reversed ? -(at[0]->term + at[1]->term) : at[0]->term + at[1]->term;
    walk.between = SumBetween(outline, *at[0], *at[1]);
    walk.outside = total - walk.between - walk.crossed;
    const double error = static_cast<double>(n + 8) * 0x1p-50 * outline.absSum;
    const double least = LinearSlicerPlain::kEmptySide * (std::fabs(total) + error) + 2.0 * error;
    double sums[2];
    LinearSlicerPlain::SideSums(*polygon, walk, sums[0], sums[1]);
    if (!(std::fabs(sums[0]) > least) || !(std::fabs(sums[1]) > least)) return located();

    auto pieces = std::make_shared<PolygonList>();
    pieces->reserve(2);
    if (!LinearSlicerPlain::Split(*polygon, walk, *pieces) || pieces->size() != 2) return located();
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    result->collisions = std::make_shared<PointList>(PointList{
        std::make_shared<Vector2D>(first.x, first.y), std::make_shared<Vector2D>(second.x, second.y)});
    result->AddSlice(Pair2D(longA, longB));
    result->SetPolygons(std::move(pieces));
    return result;
}

}  // namespace geometry
