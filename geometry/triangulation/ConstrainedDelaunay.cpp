#include "geometry/triangulation/ConstrainedDelaunay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "geometry/triangulation/Predicates.h"
#include "geometry/triangulation/TriangulationError.h"

namespace geometry::cdt {
namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu;
// Points made at crossings, at most: keeps memory and time bounded.
constexpr std::size_t kMaxAdded = std::size_t{1} << 22;

inline std::uint32_t Next(std::uint32_t e) {
    return (e & 3) == 2 ? e - 2 : e + 1;
}
inline std::uint32_t Prev(std::uint32_t e) {
    return (e & 3) == 0 ? e + 2 : e - 1;
}

inline bool IsFloat(double v) {
    return std::fabs(v) <= std::numeric_limits<float>::max() &&
           static_cast<double>(static_cast<float>(v)) == v;
}

// The same key for both directions of an edge.
inline std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

}  // namespace

void ConstrainedDelaunay::Fail(const char* what, std::uint32_t near) const {
    std::string message = std::string("constrained Delaunay triangulation: ") + what;
    if (near < xy_.size()) {
        char where[96];
        std::snprintf(where, sizeof where, " near (%.9g, %.9g)", xy_[near].x, xy_[near].y);
        message += where;
    }
    throw TriangulationError(message);
}

inline int ConstrainedDelaunay::Orient(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    if (a == b || b == c || c == a) return 0;  // spares the exact path a sure zero
    return Orient2D(xy_[a].x, xy_[a].y, xy_[b].x, xy_[b].y, xy_[c].x, xy_[c].y);
}

void ConstrainedDelaunay::Triangulate(std::span<const double> xs, std::span<const double> ys,
                                      std::span<const Ring> rings) {
    if (xs.size() != ys.size())
        throw TriangulationError("constrained Delaunay triangulation: coordinate counts differ");
    // Four half-edge slots a triangle, two triangles a point: ids fit in 32 bits.
    if (xs.size() >= (kNone / 16))
        throw TriangulationError("constrained Delaunay triangulation: too many points");
    for (const Ring& ring : rings) {
        if (std::uint64_t{ring.first} + ring.count > xs.size())
            throw TriangulationError("constrained Delaunay triangulation: ring runs past the points");
    }
    result_.clear();
    added_.clear();
    Reset(xs, ys);
    constraints_.clear();
    constraintsByEdge_.clear();
    constraintsIndexed_ = false;
    ringIsHole_.clear();
    for (const Ring& ring : rings) ringIsHole_.push_back(ring.hole ? 1 : 0);
    for (std::uint32_t i = 0; i < rings.size(); ++i) InsertRing(rings[i], i);
    for (std::uint32_t p = 0; p < inputCount_; ++p) {
        if (!inserted_[p]) InsertPoint(p);
    }
    CollectTriangles();
}

void ConstrainedDelaunay::Reset(std::span<const double> xs, std::span<const double> ys) {
    inputCount_ = static_cast<std::uint32_t>(xs.size());
    xy_.resize(inputCount_);
    for (std::uint32_t i = 0; i < inputCount_; ++i) xy_[i] = {xs[i], ys[i]};
    // Far enough below overflow that the predicates stay finite, the
    // enclosing triangle included.
    constexpr double kLargest = 1e60;
    floatInput_ = true;
    for (std::uint32_t i = 0; i < inputCount_; ++i) {
        if (!(std::fabs(xy_[i].x) <= kLargest) || !(std::fabs(xy_[i].y) <= kLargest))
            Fail("point coordinates must be finite and at most 1e60 in magnitude", kNone);
        floatInput_ = floatInput_ && IsFloat(xy_[i].x) && IsFloat(xy_[i].y);
    }
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (inputCount_ > 0) {
        minX = maxX = xy_[0].x;
        minY = maxY = xy_[0].y;
        for (std::uint32_t i = 1; i < inputCount_; ++i) {
            minX = std::min(minX, xy_[i].x);
            maxX = std::max(maxX, xy_[i].x);
            minY = std::min(minY, xy_[i].y);
            maxY = std::max(maxY, xy_[i].y);
        }
    }
    // A triangle far around the bounding box; its corners are ordinary
    // points to the predicates, and every triangle that uses one lies
    // outside the outline and is dropped at the end.
    const double cx = 0.5 * (minX + maxX), cy = 0.5 * (minY + maxY);
    double r = std::max(maxX - minX, maxY - minY);
    if (r == 0) r = std::max({1.0, std::fabs(cx), std::fabs(cy)});
    const double m = 32.0 * r;
    xy_.push_back({cx - 3 * m, cy - m});
    xy_.push_back({cx + 3 * m, cy - m});
    xy_.push_back({cx, cy + 3 * m});

    // Room for every triangle without added points; AddTriangle grows it
    // for those.
    const std::size_t maxTriangles = 2 * std::size_t{inputCount_} + 8;
    halfEdges_ = 0;
    if (he_.size() < 4 * maxTriangles) {
        he_.resize(4 * maxTriangles);
        fixed_.resize(4 * maxTriangles);
    }
    outgoing_.assign(inputCount_ + 3, kNone);
    canonical_.resize(inputCount_);
    for (std::uint32_t i = 0; i < inputCount_; ++i) canonical_[i] = i;
    inserted_.assign(inputCount_, 0);
    AddTriangle(inputCount_, inputCount_ + 1, inputCount_ + 2);
    for (std::uint32_t j = 0; j < 3; ++j) outgoing_[inputCount_ + j] = j;
    lastTriangle_ = 0;
    random_ = kRandomSeed;
}

inline std::uint32_t ConstrainedDelaunay::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::size_t e = halfEdges_;
    halfEdges_ += 4;
    if (halfEdges_ > he_.size()) {
        he_.resize(2 * halfEdges_);
        fixed_.resize(2 * halfEdges_);
    }
    he_[e].origin = a;
    he_[e + 1].origin = b;
    he_[e + 2].origin = c;
    he_[e].twin = he_[e + 1].twin = he_[e + 2].twin = kNone;
    fixed_[e] = fixed_[e + 1] = fixed_[e + 2] = 0;
    return static_cast<std::uint32_t>(e / 4);
}

inline void ConstrainedDelaunay::Link(std::uint32_t e, std::uint32_t f) {
    he_[e].twin = f;
    if (f != kNone) he_[f].twin = e;
}

inline void ConstrainedDelaunay::InsertPoint(std::uint32_t p) {
    // Visibility walk from the last triangle, entering the first edge
    // (from a rotating start) that has p strictly on its outer side.
    if (p < inputCount_) inserted_[p] = 1;
    const double px = xy_[p].x, py = xy_[p].y;
    std::uint32_t t = lastTriangle_;
    const std::size_t limit = 4 * (halfEdges_ / 4) + 64;
    const HalfEdge* const he = he_.data();
    const Vertex* const xy = xy_.data();
    // The edge the walk came in by has p strictly on its inner side.
    std::uint32_t entered = kNone;
    int side[3];
    for (std::size_t steps = 0;; ++steps) {
        if (steps > limit) Fail("point location did not converge", p);
        random_ ^= random_ << 13;
        random_ ^= random_ >> 17;
        random_ ^= random_ << 5;
        bool moved = false;
        for (std::uint32_t k = 0, j = random_ % 3; k < 3; ++k, j = j == 2 ? 0 : j + 1) {
            const std::uint32_t e = 4 * t + j;
            if (e == entered) {
                side[j] = 1;
                continue;
            }
            const Vertex& a = xy[he[e].origin];
            const Vertex& b = xy[he[j == 2 ? e - 2 : e + 1].origin];
            side[j] = Orient2D(a.x, a.y, b.x, b.y, px, py);
            if (side[j] < 0) {
                entered = he[e].twin;
                if (entered == kNone) Fail("point outside the enclosing triangle", p);
                t = entered / 4;
                moved = true;
                break;
            }
        }
        if (!moved) break;
    }
    for (std::uint32_t j = 0; j < 3; ++j) {
        if (side[j] == 0 && side[(j + 1) % 3] == 0) {
            // Same coordinates as an existing vertex.
            if (p >= inputCount_) Fail("added point on an existing vertex", p);
            canonical_[p] = he_[4 * t + (j + 1) % 3].origin;
            lastTriangle_ = t;
            return;
        }
    }
    stack_.clear();
    std::uint32_t onEdge = kNone;
    for (std::uint32_t j = 0; j < 3; ++j) {
        if (side[j] == 0) onEdge = 4 * t + j;
    }
    if (onEdge != kNone) {
        SplitEdge(onEdge, p);
    } else {
        SplitTriangle(t, p);
    }
    LegalizeAround(p);
    lastTriangle_ = outgoing_[p] / 4;
}

inline void ConstrainedDelaunay::SplitTriangle(std::uint32_t t, std::uint32_t p) {
    // t = (a, b, c) becomes (a, b, p), with (b, c, p) and (c, a, p) added
    // at the end; plain pointers as in Flip.
    const std::uint32_t e0 = 4 * t, e1 = e0 + 1, e2 = e0 + 2;
    const auto s1 = static_cast<std::uint32_t>(halfEdges_), s2 = s1 + 4;
    if (halfEdges_ + 8 > he_.size()) {
        he_.resize(2 * (halfEdges_ + 8));
        fixed_.resize(2 * (halfEdges_ + 8));
    }
    halfEdges_ += 8;
    HalfEdge* const he = he_.data();
    std::uint16_t* const fixed = fixed_.data();
    std::uint32_t* const outgoing = outgoing_.data();
    const std::uint32_t a = he[e0].origin, b = he[e1].origin, c = he[e2].origin;
    const std::uint32_t twinB = he[e1].twin, twinC = he[e2].twin;
    he[s1].origin = b;
    he[s1 + 1].origin = c;
    he[s1 + 2].origin = p;
    he[s2].origin = c;
    he[s2 + 1].origin = a;
    he[s2 + 2].origin = p;
    he[e2].origin = p;
    fixed[s1] = fixed[e1];
    fixed[s2] = fixed[e2];
    fixed[s1 + 1] = fixed[s1 + 2] = fixed[s2 + 1] = fixed[s2 + 2] = 0;
    fixed[e1] = fixed[e2] = 0;
    he[s1].twin = twinB;
    if (twinB != kNone) he[twinB].twin = s1;
    he[s2].twin = twinC;
    if (twinC != kNone) he[twinC].twin = s2;
    he[e1].twin = s1 + 2;
    he[s1 + 2].twin = e1;
    he[s1 + 1].twin = s2 + 2;
    he[s2 + 2].twin = s1 + 1;
    he[s2 + 1].twin = e2;
    he[e2].twin = s2 + 1;
    outgoing[a] = e0;
    outgoing[b] = e1;
    outgoing[c] = s1 + 1;
    outgoing[p] = e2;
    stack_.push_back(e0);
    stack_.push_back(s1);
    stack_.push_back(s2);
}

inline void ConstrainedDelaunay::SplitEdge(std::uint32_t e, std::uint32_t p) {
    // e = a->b in (a, b, c); its twin f = b->a in (b, a, d).
    const std::uint32_t f = he_[e].twin;
    if (f == kNone) Fail("point on the enclosing triangle", p);
    const std::uint32_t en = Next(e), ep = Prev(e), fn = Next(f), fp = Prev(f);
    const std::uint32_t a = he_[e].origin, b = he_[en].origin, c = he_[ep].origin, d = he_[fp].origin;
    const std::uint32_t twinEn = he_[en].twin, twinFn = he_[fn].twin;
    const std::uint16_t fixedEn = fixed_[en], fixedFn = fixed_[fn], fixedEdge = fixed_[e];
    he_[en].origin = p;  // (a, p, c)
    he_[fn].origin = p;  // (b, p, d)
    const std::uint32_t t3 = AddTriangle(p, b, c);
    const std::uint32_t t4 = AddTriangle(p, a, d);
    const std::uint32_t h0 = 4 * t3, h1 = h0 + 1, h2 = h0 + 2;
    const std::uint32_t g0 = 4 * t4, g1 = g0 + 1, g2 = g0 + 2;
    Link(e, g0);
    Link(f, h0);
    Link(en, h2);
    Link(fn, g2);
    Link(h1, twinEn);
    Link(g1, twinFn);
    fixed_[h1] = fixedEn;
    fixed_[g1] = fixedFn;
    fixed_[en] = fixed_[fn] = 0;
    fixed_[g0] = fixed_[h0] = fixedEdge;
    outgoing_[a] = e;
    outgoing_[b] = h1;
    outgoing_[c] = ep;
    outgoing_[d] = fp;
    outgoing_[p] = en;
    stack_.push_back(ep);
    stack_.push_back(h1);
    stack_.push_back(fp);
    stack_.push_back(g1);
    if (fixedEdge) SplitRecords(a, b, p);
}

inline void ConstrainedDelaunay::LegalizeAround(std::uint32_t p) {
    // Each stacked half-edge lies opposite p in its triangle.
    std::size_t guard = 0;
    const std::size_t limit = 16 * (halfEdges_ / 4) + 1024;
    const double px = xy_[p].x, py = xy_[p].y;
    const Vertex* const xy = xy_.data();
    const HalfEdge* const he = he_.data();
    const std::uint16_t* const fixed = fixed_.data();
    while (!stack_.empty()) {
        if (++guard > limit) Fail("edge flips did not converge", p);
        const std::uint32_t e = stack_.back();
        stack_.pop_back();
        const std::uint32_t f = he[e].twin;
        if (f == kNone || fixed[e]) continue;
        const Vertex &a = xy[he[e].origin], &b = xy[he[Next(e)].origin], &q = xy[he[Prev(f)].origin];
        if (InCircle(a.x, a.y, b.x, b.y, px, py, q.x, q.y) > 0) {
            Flip(e);
            stack_.push_back(Prev(e));
            stack_.push_back(Next(f));
        }
    }
}

inline void ConstrainedDelaunay::Flip(std::uint32_t e) {
    // (a, b, p) and (b, a, q) become (q, p, a) and (p, q, b). Plain pointers:
    // the byte stores to the fixed flags would otherwise reload every array.
    HalfEdge* const he = he_.data();
    std::uint16_t* const fixed = fixed_.data();
    std::uint32_t* const outgoing = outgoing_.data();
    const std::uint32_t f = he[e].twin;
    const std::uint32_t en = Next(e), ep = Prev(e), fn = Next(f), fp = Prev(f);
    const std::uint32_t a = he[e].origin, b = he[en].origin, p = he[ep].origin, q = he[fp].origin;
    he[e].origin = q;
    he[en].origin = p;
    he[ep].origin = a;
    he[f].origin = p;
    he[fn].origin = q;
    he[fp].origin = b;
    outgoing[q] = e;
    outgoing[p] = en;
    outgoing[a] = ep;
    outgoing[b] = fp;
    // The four outer edges move one place on: en takes ep's, ep fn's, fn
    // fp's and fp en's.
    auto link = [he](std::uint32_t g, std::uint32_t h) {
        he[g].twin = h;
        if (h != kNone) he[h].twin = g;
    };
    const std::uint32_t twinEn = he[en].twin;
    link(en, he[ep].twin);
    link(ep, he[fn].twin);
    link(fn, he[fp].twin);
    link(fp, twinEn);
    const std::uint16_t fixedEn = fixed[en];
    fixed[en] = fixed[ep];
    fixed[ep] = fixed[fn];
    fixed[fn] = fixed[fp];
    fixed[fp] = fixedEn;
    fixed[e] = fixed[f] = 0;
}

inline std::uint32_t ConstrainedDelaunay::FindEdge(std::uint32_t from, std::uint32_t to) const {
    const std::uint32_t start = outgoing_[from];
    if (start == kNone) return kNone;
    // Counter-clockwise around `from`, then clockwise if the fan is open.
    std::uint32_t h = start;
    std::size_t guard = 0;
    const std::size_t most = HalfEdgeCount();
    for (;;) {
        if (he_[Next(h)].origin == to) return h;
        const std::uint32_t back = he_[Prev(h)].twin;
        if (back == kNone) break;
        h = back;
        if (h == start || ++guard > most) return kNone;
    }
    h = start;
    while (he_[h].twin != kNone) {
        h = Next(he_[h].twin);
        if (he_[Next(h)].origin == to) return h;
        if (h == start || ++guard > most) break;
    }
    return kNone;
}

void ConstrainedDelaunay::InsertRing(const Ring& ring, std::uint32_t ringIndex) {
    if (ring.count == 0) return;
    const std::uint32_t first = ring.first;
    auto same = [this](std::uint32_t p, std::uint32_t q) {
        return xy_[p].x == xy_[q].x && xy_[p].y == xy_[q].y;
    };
    if (!ring.hole) {
        std::uint32_t second = kNone;
        bool three = false;
        for (std::uint32_t p = first + 1; p < first + ring.count && !three; ++p) {
            if (same(p, first)) continue;
            if (second == kNone) second = p;
            three = !same(p, second);
        }
        if (!three) Fail("outline has fewer than 3 distinct points", kNone);
    }
    double area = 0;
    for (std::uint32_t i = 0, j = ring.count - 1; i < ring.count; j = i++) {
        const Vertex &o = xy_[first], &u = xy_[first + j], &v = xy_[first + i];
        area += (u.x - o.x) * (v.y - o.y) - (v.x - o.x) * (u.y - o.y);
    }
    // Points in ring order, each ring edge forced in as soon as both its
    // ends are in: few other points are in its way yet, and each edge
    // starts where the last one ended. Edges run with the ring's inside on
    // their left; consecutive repeats make none.
    const bool reversed = area < 0;
    auto addEdge = [&](std::uint32_t u, std::uint32_t v) {
        if (reversed) std::swap(u, v);
        InsertConstraint(u, v, ringIndex);
    };
    std::uint32_t start = kNone, last = kNone;
    for (std::uint32_t p = first; p < first + ring.count; ++p) {
        if (!inserted_[p]) {
            if (last != kNone) lastTriangle_ = TriangleToward(last, p);
            InsertPoint(p);
        }
        const std::uint32_t v = canonical_[p];
        if (start == kNone) {
            start = v;
        } else if (v != last) {
            addEdge(last, v);
        }
        last = v;
    }
    if (last != start) addEdge(last, start);
}

// The triangle at vertex v whose corner there holds the direction to p: a
// walk to p, which lies near v, starts there. Any triangle at v when p
// lies on v's position or the fan is open.
inline std::uint32_t ConstrainedDelaunay::TriangleToward(std::uint32_t v, std::uint32_t p) const {
    const std::uint32_t start = outgoing_[v];
    const Vertex& o = xy_[v];
    const double px = xy_[p].x, py = xy_[p].y;
    std::uint32_t h = start;
    const Vertex* w = &xy_[he_[Next(h)].origin];
    int side = Orient2D(o.x, o.y, w->x, w->y, px, py);
    const std::size_t most = HalfEdgeCount();
    for (std::size_t turns = 0; turns <= most; ++turns) {
        const Vertex& u = xy_[he_[Prev(h)].origin];
        const int next = Orient2D(o.x, o.y, u.x, u.y, px, py);
        if (side >= 0 && next <= 0) return h / 4;
        const std::uint32_t back = he_[Prev(h)].twin;
        if (back == kNone || back == start) break;
        h = back;
        side = next;
    }
    return start / 4;
}

// The half-edge from -> to: the hint when it still holds, else a search.
inline std::uint32_t ConstrainedDelaunay::Locate(const Edge& edge) const {
    const std::uint32_t h = edge.hint;
    if (h < halfEdges_) {
        if (he_[h].origin == edge.from && he_[Next(h)].origin == edge.to) return h;
        if (he_[h].origin == edge.to && he_[Next(h)].origin == edge.from && he_[h].twin != kNone)
            return he_[h].twin;
    }
    return FindEdge(edge.from, edge.to);
}

inline void ConstrainedDelaunay::FixEdge(std::uint32_t e, std::uint32_t from, std::uint32_t to,
                                         std::uint32_t ring) {
    fixed_[e] = 1;
    if (he_[e].twin != kNone) fixed_[he_[e].twin] = 1;
    if (constraintsIndexed_)
        constraintsByEdge_.emplace(EdgeKey(from, to), static_cast<std::uint32_t>(constraints_.size()));
    constraints_.push_back({{from, to, e}, ring});
}

void ConstrainedDelaunay::InsertConstraint(std::uint32_t a, std::uint32_t b, std::uint32_t ring) {
    // Pieces from a towards the last target; a crossing ring edge pushes
    // the point made at the crossing as a nearer target.
    targets_.clear();
    targets_.push_back(b);
    std::size_t guard = 0;
    while (!targets_.empty()) {
        b = targets_.back();
        if (a == b) {
            targets_.pop_back();
            continue;
        }
        if (++guard > 2 * xy_.size() + 64) Fail("ring edge insertion did not converge", a);
        if (const std::uint32_t e = FindEdge(a, b); e != kNone) {
            FixEdge(e, a, b, ring);
            a = b;
            continue;
        }
        // The triangle around a that the segment a-b enters, or an edge
        // from a along the segment to a vertex lying on it.
        const std::uint32_t start = outgoing_[a];
        std::uint32_t h = start, entry = kNone, along = kNone;
        std::size_t turns = 0;
        do {
            const std::uint32_t v1 = he_[Next(h)].origin, v2 = he_[Prev(h)].origin;
            const int side1 = Orient(a, b, v1);
            if (side1 == 0 && (xy_[v1].x - xy_[a].x) * (xy_[b].x - xy_[a].x) +
                                      (xy_[v1].y - xy_[a].y) * (xy_[b].y - xy_[a].y) >
                                  0) {
                along = h;
                break;
            }
            if (side1 < 0 && Orient(a, b, v2) > 0) {
                entry = Next(h);
                break;
            }
            h = he_[Prev(h)].twin;
            if (++turns > HalfEdgeCount()) break;
        } while (h != start && h != kNone);
        if (along != kNone) {
            const std::uint32_t v = he_[Next(along)].origin;
            FixEdge(along, a, v, ring);
            a = v;
            continue;
        }
        if (entry == kNone) Fail("no triangle found along a ring edge", a);

        // Walk along the segment collecting the edges it crosses; stop at
        // b, at the first vertex lying on the segment, or at a ring edge.
        crossed_.clear();
        std::uint32_t cur = entry, stop = kNone;
        for (std::size_t steps = 0;; ++steps) {
            if (fixed_[cur]) break;
            if (steps > HalfEdgeCount()) Fail("walk along a ring edge did not converge", a);
            crossed_.push_back({he_[cur].origin, he_[Next(cur)].origin, cur});
            const std::uint32_t g = he_[cur].twin;
            if (g == kNone) Fail("ring edge leaves the triangulation", a);
            const std::uint32_t w = he_[Prev(g)].origin;
            if (w == b) {
                stop = b;
                break;
            }
            const int side = Orient(a, b, w);
            if (side == 0) {
                stop = w;
                break;
            }
            cur = side > 0 ? Next(g) : Prev(g);
        }
        if (stop == kNone) {
            targets_.push_back(SplitCrossing(cur, a, b));
            continue;
        }
        RemoveCrossings(a, stop);
        const std::uint32_t e = FindEdge(a, stop);
        if (e == kNone) Fail("ring edge missing after flips", a);
        FixEdge(e, a, stop, ring);
        Relegalize();
        a = stop;
    }
}

inline std::uint32_t ConstrainedDelaunay::AddVertex(double x, double y) {
    const auto v = static_cast<std::uint32_t>(xy_.size());
    xy_.push_back({x, y});
    outgoing_.push_back(kNone);
    added_.push_back({x, y});
    return v;
}

// True when (x, y) lies strictly inside one of the two triangles beside the
// half-edge `crossed`, or strictly inside that edge: a point there splits
// them into proper triangles and joins both ends of the edge directly.
bool ConstrainedDelaunay::CanSplitAt(std::uint32_t crossed, double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const Vertex& u = xy_[he_[crossed].origin];
    const Vertex& v = xy_[he_[Next(crossed)].origin];
    const Vertex& p = xy_[he_[Prev(crossed)].origin];
    const Vertex& q = xy_[he_[Prev(he_[crossed].twin)].origin];
    const int side = Orient2D(u.x, u.y, v.x, v.y, x, y);
    if (side >= 0) return Orient2D(v.x, v.y, p.x, p.y, x, y) > 0 && Orient2D(p.x, p.y, u.x, u.y, x, y) > 0;
    return Orient2D(u.x, u.y, q.x, q.y, x, y) > 0 && Orient2D(q.x, q.y, v.x, v.y, x, y) > 0;
}

std::uint32_t ConstrainedDelaunay::SplitCrossing(std::uint32_t crossed, std::uint32_t a, std::uint32_t b) {
    // The segment a-b crosses the ring edge u-v inside both. The crossing
    // in double, or failing that a point pulled ever further towards the
    // middle of u-v, must pass CanSplitAt. When every input coordinate is a
    // float, each candidate is tried rounded to float first, so that a float
    // reader sees exactly these triangles.
    // n ring edges cross at most n(n - 1) / 2 times; rounding adds a few.
    const std::size_t n = inputCount_;
    if (added_.size() >= std::min<std::size_t>(n * n / 2 + 64 * n + 4096, kMaxAdded))
        Fail("too many ring edge crossings", a);
    const std::uint32_t u = he_[crossed].origin, v = he_[Next(crossed)].origin;
    if (he_[crossed].twin == kNone) Fail("ring edge crossing on the enclosing triangle", u);
    const double dx = xy_[b].x - xy_[a].x, dy = xy_[b].y - xy_[a].y;
    const double ex = xy_[v].x - xy_[u].x, ey = xy_[v].y - xy_[u].y;
    const double s = ((xy_[u].x - xy_[a].x) * dy - (xy_[u].y - xy_[a].y) * dx) / (dx * ey - dy * ex);
    const double t = std::isfinite(s) ? std::clamp(s, 0.0, 1.0) : 0.5;
    const double cx = xy_[u].x + t * ex, cy = xy_[u].y + t * ey;
    const double mx = 0.5 * (xy_[u].x + xy_[v].x), my = 0.5 * (xy_[u].y + xy_[v].y);
    double x = 0, y = 0;
    bool found = false;
    constexpr double kPull[] = {0.0, 1.0 / (1 << 20), 1.0 / 1024, 1.0 / 32, 0.25, 0.75, 1.0};
    for (std::size_t k = 0; k < 2 * std::size(kPull) && !found; ++k) {
        const bool toFloat = k % 2 == 0;
        if (toFloat && !floatInput_) continue;
        const double w = kPull[k / 2];
        x = cx + w * (mx - cx);
        y = cy + w * (my - cy);
        if (!toFloat) {
            found = CanSplitAt(crossed, x, y);
            continue;
        }
        // The nearest float point, then its eight float neighbours.
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        for (int n = 0; n < 9 && !found; ++n) {
            const int sx = n == 0 ? 0 : (n - 1) % 3 - 1, sy = n == 0 ? 0 : (n - 1) / 3 - 1;
            if (n > 0 && sx == 0 && sy == 0) continue;
            x = sx == 0 ? fx : std::nextafter(fx, sx * std::numeric_limits<float>::infinity());
            y = sy == 0 ? fy : std::nextafter(fy, sy * std::numeric_limits<float>::infinity());
            found = CanSplitAt(crossed, x, y);
        }
    }
    if (!found) Fail("no room for a point where ring edges cross", u);

    // Free u-v, add the point, and fix u-x and x-v in its place; every ring
    // edge record on u-v is split in two.
    const std::uint32_t g = he_[crossed].twin;
    fixed_[crossed] = fixed_[g] = 0;
    const std::uint32_t point = AddVertex(x, y);
    lastTriangle_ = crossed / 4;
    InsertPoint(point);
    for (const std::uint32_t end : {u, v}) {
        const std::uint32_t e = FindEdge(end, point);
        if (e == kNone) Fail("ring edge lost at a crossing", end);
        fixed_[e] = 1;
        if (he_[e].twin != kNone) fixed_[he_[e].twin] = 1;
    }
    SplitRecords(u, v, point);
    return point;
}

// Every ring edge record on u-v becomes two, u-point and point-v.
void ConstrainedDelaunay::SplitRecords(std::uint32_t u, std::uint32_t v, std::uint32_t point) {
    if (!constraintsIndexed_) {
        constraintsByEdge_.clear();
        for (std::uint32_t i = 0; i < constraints_.size(); ++i)
            constraintsByEdge_.emplace(EdgeKey(constraints_[i].edge.from, constraints_[i].edge.to), i);
        constraintsIndexed_ = true;
    }
    const auto [begin, end] = constraintsByEdge_.equal_range(EdgeKey(u, v));
    splitRecords_.clear();
    for (auto it = begin; it != end; ++it) splitRecords_.push_back(it->second);
    constraintsByEdge_.erase(begin, end);
    for (const std::uint32_t i : splitRecords_) {
        const ConstraintEdge record = constraints_[i];
        constraints_[i].edge = {record.edge.from, point, kNone};
        constraintsByEdge_.emplace(EdgeKey(record.edge.from, point), i);
        constraintsByEdge_.emplace(EdgeKey(point, record.edge.to),
                                   static_cast<std::uint32_t>(constraints_.size()));
        constraints_.push_back({{point, record.edge.to, kNone}, record.ring});
    }
}

void ConstrainedDelaunay::RemoveCrossings(std::uint32_t a, std::uint32_t b) {
    // Flip crossed edges whose quadrilateral is strictly convex until none
    // crosses a-b; edges that still cross go back in the queue.
    newEdges_.clear();
    std::size_t head = 0;
    const std::size_t k = crossed_.size();
    const std::size_t limit = 64 + 16 * k * k;
    for (std::size_t guard = 0; head < crossed_.size(); ++guard) {
        if (guard > limit) Fail("removing edges across a ring edge did not converge", a);
        const Edge edge = crossed_[head++];
        const std::uint32_t e = Locate(edge);
        if (e == kNone) Fail("crossed edge lost", edge.from);
        const std::uint32_t u = edge.from, v = edge.to, f = he_[e].twin;
        const std::uint32_t p = he_[Prev(e)].origin, q = he_[Prev(f)].origin;
        const int su = Orient(p, q, u), sv = Orient(p, q, v);
        if (su == 0 || sv == 0 || su == sv) {
            crossed_.push_back({u, v, e});
            continue;
        }
        Flip(e);
        const int sp = Orient(a, b, p), sq = Orient(a, b, q);
        if (sp * sq < 0) {
            crossed_.push_back({p, q, e});
        } else {
            newEdges_.push_back({p, q, e});
        }
    }
}

void ConstrainedDelaunay::Relegalize() {
    // Lawson flips from the edges made while forcing a ring edge in.
    pending_.swap(newEdges_);
    std::size_t guard = 0;
    const std::size_t limit = 64 + 64 * (pending_.size() + 1) * (pending_.size() + 1) + HalfEdgeCount();
    while (!pending_.empty()) {
        if (++guard > limit) Fail("restoring the empty-circle condition did not converge", kNone);
        const Edge edge = pending_.back();
        pending_.pop_back();
        const std::uint32_t e = Locate(edge);
        if (e == kNone || fixed_[e]) continue;
        const std::uint32_t f = he_[e].twin;
        if (f == kNone) continue;
        const std::uint32_t u = edge.from, v = edge.to;
        const std::uint32_t p = he_[Prev(e)].origin, q = he_[Prev(f)].origin;
        if (InCircle(xy_[u].x, xy_[u].y, xy_[v].x, xy_[v].y, xy_[p].x, xy_[p].y, xy_[q].x, xy_[q].y) <= 0)
            continue;
        const int su = Orient(p, q, u), sv = Orient(p, q, v);
        if (su == 0 || sv == 0 || su == sv) continue;
        Flip(e);
        // Now (q, p, u) at e and (p, q, v) at f.
        pending_.push_back({u, q, Prev(e)});
        pending_.push_back({q, v, Next(f)});
        pending_.push_back({v, p, Prev(f)});
        pending_.push_back({p, u, Next(e)});
    }
}

void ConstrainedDelaunay::CollectTriangles() {
    // Triangles joined across edges that lie on no ring edge form regions,
    // filled one after the other from the outside. Each region has one
    // winding per ring: its neighbour's, changed by the ring edges between
    // them. A triangle is kept when the outline rings wind around its
    // region and no hole ring does.
    const std::size_t halfEdges = halfEdges_;
    const auto triangles = static_cast<std::uint32_t>(halfEdges / 4);
    sides_.clear();
    sideHead_.assign(halfEdges, kNone);
    for (const ConstraintEdge& c : constraints_) {
        const std::uint32_t e = Locate(c.edge);
        if (e == kNone || he_[e].twin == kNone) Fail("ring edge lost", c.edge.from);
        const std::uint32_t key = std::min(e, he_[e].twin);
        sides_.push_back({e, c.ring, sideHead_[key]});
        sideHead_[key] = static_cast<std::uint32_t>(sides_.size() - 1);
    }
    // Each region is filled whole before the next is started from the
    // first ring edge crossing out of the filled ones into unfilled ground.
    region_.assign(triangles, kNone);
    holeWindings_.clear();
    crossings_.clear();
    // Each triangle joins the queue at most once in all.
    if (queue_.size() < triangles) queue_.resize(triangles);
    auto fill = [this](std::uint32_t seed, std::uint32_t r) {
        std::uint32_t* const region = region_.data();
        const HalfEdge* const he = he_.data();
        const std::uint16_t* const fixed = fixed_.data();
        std::uint32_t* const queue = queue_.data();
        std::size_t queued = 0;
        region[seed] = r;
        queue[queued++] = seed;
        while (queued > 0) {
            const std::uint32_t t = queue[--queued];
            for (std::uint32_t e = 4 * t; e < 4 * t + 3; ++e) {
                const std::uint32_t f = he[e].twin;
                if (f == kNone || region[f / 4] != kNone) continue;
                // A ring edge lies here exactly when the edge is fixed.
                if (fixed[e]) {
                    crossings_.push_back({r, f});
                    continue;
                }
                region[f / 4] = r;
                queue[queued++] = f / 4;
            }
        }
    };
    windings_.assign(1, RegionWinding{});
    fill(outgoing_[inputCount_] / 4, 0);
    for (std::size_t c = 0; c < crossings_.size(); ++c) {
        const auto [from, f] = crossings_[c];
        if (region_[f / 4] != kNone) continue;
        // The region across: windings changed by every ring edge lying here.
        RegionWinding winding = windings_[from];
        const auto begin = static_cast<std::uint32_t>(holeWindings_.size());
        for (std::uint32_t k = winding.holesBegin; k < winding.holesEnd; ++k) {
            const std::pair<std::uint32_t, std::int32_t> copy = holeWindings_[k];
            holeWindings_.push_back(copy);
        }
        for (std::uint32_t i = sideHead_[std::min(f, he_[f].twin)]; i != kNone; i = sides_[i].next) {
            const std::int32_t step = sides_[i].inner == f ? 1 : -1;
            const std::uint32_t ring = sides_[i].ring;
            if (!ringIsHole_[ring]) {
                winding.outline += step;
                continue;
            }
            auto it = std::find_if(holeWindings_.begin() + begin, holeWindings_.end(),
                                   [ring](const auto& w) { return w.first == ring; });
            if (it == holeWindings_.end()) {
                holeWindings_.push_back({ring, step});
            } else if ((it->second += step) == 0) {
                *it = holeWindings_.back();
                holeWindings_.pop_back();
            }
        }
        winding.holesBegin = begin;
        winding.holesEnd = static_cast<std::uint32_t>(holeWindings_.size());
        windings_.push_back(winding);
        fill(f / 4, static_cast<std::uint32_t>(windings_.size() - 1));
    }

    result_.resize(3 * std::size_t{triangles});
    std::uint32_t* out = result_.data();
    const HalfEdge* const he = he_.data();
    // Kept and dropped triangles alternate unpredictably, so each is written
    // and the end moves on only past a kept one.
    const std::uint32_t inputCount = inputCount_;
    for (std::uint32_t t = 0; t < triangles; ++t) {
        const RegionWinding& winding = windings_[region_[t]];
        const std::uint32_t a = he[4 * t].origin, b = he[4 * t + 1].origin, c = he[4 * t + 2].origin;
        // Unsigned: true for the three enclosing corners only.
        auto super = [inputCount](std::uint32_t v) { return v - inputCount < 3; };
        const bool keep = (winding.outline != 0) & (winding.holesEnd == winding.holesBegin) & !super(a) &
                          !super(b) & !super(c);
        // Added points follow the input points directly in the result.
        out[0] = a < inputCount ? a : a - 3;
        out[1] = b < inputCount ? b : b - 3;
        out[2] = c < inputCount ? c : c - 3;
        out += keep ? 3 : 0;
    }
    result_.resize(static_cast<std::size_t>(out - result_.data()));
}

}  // namespace geometry::cdt
