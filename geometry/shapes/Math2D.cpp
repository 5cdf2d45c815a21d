/*
 * Reduces direct crossing tests to SegmentCrossing on pairs of edges, and tests a point in an
 * outline by summing quadrant steps around it. Outlines are closed rings, so their walks begin
 * with the edge from back() to the first point; slices are open paths and begin at index 1.
 * Outline walks put a SideFilter before the exact test, and two large rings go through an EdgeGrid
 * instead. Polygon containment needs both parts: vertices inside and no edges crossing. No results
 * are kept between calls, but GetConvexHull takes points out of its caller's list and draws from
 * engine::Random.
 */
#include "geometry/shapes/Math2D.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"
#include "geometry/shapes/EdgeGrid.h"
#include "geometry/shapes/Polygon2D.h"

namespace geometry {

namespace {

// Quadrant of v around (px, py), as the winding test counts them.
inline int Quadrant(const Vector2D& v, double px, double py) {
    // The numbers run 1 left-below, 2 right-below, 3 right-above, 4 left-above, so neighbours
    // differ by 1 and the wrap between 4 and 1 by 3. The comparisons are strict, so a vertex level
    // with the point counts as right or above. Around (0, 0), v = (-1, 2) gives index 2 and
    // quadrant 4.
    static constexpr int kQuadrant[4] = {3, 2, 4, 1};  // by left * 2 + below
    return kQuadrant[(v.x < px) * 2 + (v.y < py)];
}

// Whether segment a-b crosses any edge of the closed outline.
bool SegmentCrossesOutline(const Vector2D& a, const Vector2D& b, const PointList& outline) {
    // back() below needs at least one point.
    if (outline.empty()) return false;
    const Math2D::SideFilter filter(a, b);
    const Vector2D* prev = outline.back().get();
    Math2D::SideFilter::Side prevSide = filter.Of(*prev);
    for (const Vector2DPtr& p : outline) {
        const Math2D::SideFilter::Side side = filter.Of(*p);
        // The filter may only rule a crossing out; an edge it leaves open still needs the exact
        // test. Each vertex is classified once, because its side is carried over as the start of
        // the next edge.
        if (!filter.Apart(prevSide, side) && Math2D::SegmentsCross(a, b, *prev, *p)) return true;
        prev = p.get();
        prevSide = side;
    }
    return false;
}

}  // namespace

bool Math2D::GetBoolLineIntersectLine(const Pair2D& lineA, const Pair2D& lineB) {
    if (!lineA.HasEnds() || !lineB.HasEnds()) return false;
    return SegmentsCross(*lineA.A, *lineA.B, *lineB.A, *lineB.B);
}

Vector2DPtr Math2D::GetPointLineIntersectLine(const Pair2D& lineA, const Pair2D& lineB) {
    if (!lineA.HasEnds() || !lineB.HasEnds()) return nullptr;
    double x, y;
    if (!SegmentCrossing(*lineA.A, *lineA.B, *lineB.A, *lineB.B, x, y)) return nullptr;
    return MakePoint(x, y);
}

// The path stays open: no segment from the last point to the first is tested, and fewer than two
// points cross nothing.
bool Math2D::LineIntersectSlice(const Pair2D& pair, const PointList& slice) {
    if (!pair.HasEnds()) return false;
    for (size_t i = 1; i < slice.size(); ++i)
        if (SegmentsCross(*pair.A, *pair.B, *slice[i - 1], *slice[i])) return true;
    return false;
}

// The path segment goes first in the call because the point is computed on the first segment.
// Segment ends count as crossings, so a line through an inner path point can report it twice, once
// for each segment meeting there.
PointList Math2D::GetListLineIntersectSlice(const Pair2D& pair, const PointList& slice) {
    PointList result;
    if (!pair.HasEnds()) return result;
    double x, y;
    for (size_t i = 1; i < slice.size(); ++i)
        if (SegmentCrossing(*slice[i - 1], *slice[i], *pair.A, *pair.B, x, y))
            result.push_back(MakePoint(x, y));
    return result;
}

// Compares the segments pairwise, so the cost grows with the square of the path length.
bool Math2D::SliceIntersectItself(const PointList& slice) {
    for (size_t i = 1; i < slice.size(); ++i) {
        const Vector2DPtr& a1 = slice[i - 1];
        const Vector2DPtr& a2 = slice[i];
        for (size_t j = 1; j < slice.size(); ++j) {
            const Vector2DPtr& b1 = slice[j - 1];
            const Vector2DPtr& b2 = slice[j];
            // Compares point objects, not coordinates. This skips a segment against itself and its
            // neighbours, which would otherwise meet at their common end. Two distinct objects at
            // the same place are not skipped, so such a touch counts as a crossing.
            if (a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2) continue;
            if (SegmentsCross(*a1, *a2, *b1, *b2)) return true;
        }
    }
    return false;
}

bool Math2D::PointInPoly(const Vector2D& point, const Polygon2D& poly) {
    return PointInPoly(point, *poly.points);
}

namespace {

// Winding sums of N points around the outline (|sum| = 4: inside).
template <size_t N>
void WindingSums(const Vector2D* const* points, const PointList& outline, int* sums) {
    double px[N], py[N];
    int qa[N];
    const Vector2D* a = outline.back().get();
    for (size_t k = 0; k < N; ++k) {
        px[k] = points[k]->x;
        py[k] = points[k]->y;
        qa[k] = Quadrant(*a, px[k], py[k]);
        sums[k] = 0;
    }
    for (const Vector2DPtr& bp : outline) {
        const Vector2D& b = *bp;
        for (size_t k = 0; k < N; ++k) {
            const int qb = Quadrant(b, px[k], py[k]);
            int delta = qa[k] - qb;
            if (delta != 0) {
                if (delta == 2 || delta == -2) {
                    // Opposite quadrants do not tell which way round the edge went, so x is found
                    // where it meets the point's height. Around (0, 0), an edge from (-1, -1) to
                    // (3, 1) gives x = 1, right of the point, and -2 stands; a meeting left of the
                    // point flips the sign. The divisor cannot be zero, since one end lies below
                    // py and the other does not.
                    const double x = b.x - (b.y - py[k]) * (a->x - b.x) / (a->y - b.y);
                    if (px[k] > x) delta = -delta;
                } else if (delta == 3) {
                    // The wrap from 4 to 1 is one step in the same direction as 1 to 2, so the raw
                    // difference of 3 counts as -1; from 1 to 4 it is the reverse.
                    delta = -1;
                } else if (delta == -3) {
                    delta = 1;
                }
                sums[k] += delta;
            }
            // The end of this edge is the start of the next, so its quadrant is reused.
            qa[k] = qb;
        }
        a = &b;
    }
}

}  // namespace

bool Math2D::PointInPoly(const Vector2D& point, const PointList& outline) {
    bool inside = false;
    const Vector2D* p = &point;
    PointsInPoly(&p, 1, outline, &inside);
    return inside;
}

void Math2D::PointsInPoly(const Vector2D* const* points, size_t count, const PointList& outline,
                          bool* inside) {
    // Fewer than three points enclose nothing, and the early return also keeps WindingSums from
    // calling back() on an empty outline.
    if (outline.size() < 3) {
        std::fill(inside, inside + count, false);
        return;
    }
    int sums[4];
    while (count > 0) {
        // Points are taken in groups of up to four, the size of sums; six points make one walk for
        // four and one for two.
        const size_t n = std::min<size_t>(count, 4);
        switch (n) {
            case 1:
                WindingSums<1>(points, outline, sums);
                break;
            case 2:
                WindingSums<2>(points, outline, sums);
                break;
            case 3:
                WindingSums<3>(points, outline, sums);
                break;
            default:
                WindingSums<4>(points, outline, sums);
                break;
        }
        // Either sign is accepted, so the outline may run in either direction.
        for (size_t k = 0; k < n; ++k) inside[k] = sums[k] == 4 || sums[k] == -4;
        points += n;
        inside += n;
        count -= n;
    }
}

// Only the outline's edges count: a line lying wholly inside the polygon gives false.
bool Math2D::LineIntersectPoly(const Pair2D& line, const Polygon2D& poly) {
    if (!line.HasEnds()) return false;
    return SegmentCrossesOutline(*line.A, *line.B, *poly.points);
}

bool Math2D::SliceIntersectPoly(const PointList& slice, const Polygon2D& poly) {
    for (size_t i = 1; i < slice.size(); ++i)
        if (SegmentCrossesOutline(*slice[i - 1], *slice[i], *poly.points)) return true;
    return false;
}

// Crossings come in outline order, not in order along the line, so a caller that needs them sorted
// must sort them. A crossing at an outline vertex can appear twice, once for each edge that ends
// there.
PointList Math2D::GetListLineIntersectPoly(const Pair2D& line, const Polygon2D& poly, double bound) {
    PointList result;
    const PointList& outline = *poly.points;
    if (!line.HasEnds() || outline.empty()) return result;
    const Vector2D& a = *line.A;
    const Vector2D& b = *line.B;
    const Vector2D* prev = outline.back().get();
    double x, y;
    // With a known bound each vertex reduces to one of three side values against a fixed limit. If
    // the bound were smaller than |x| + |y| of some outline point, the limit could be too tight
    // and a real crossing might be skipped.
    if (bound >= 0.0) {
        const SideFilter filter(a, b, bound);
        int prevSide = filter.SideOf(*prev);
        for (const Vector2DPtr& p : outline) {
            const int side = filter.SideOf(*p);
            // Only an edge whose ends share the same non-zero side is skipped; 0 means too near
            // the line to decide, so two zeros still get the exact test.
            if ((side != prevSide || side == 0) && SegmentCrossing(a, b, *prev, *p, x, y))
                result.push_back(MakePoint(x, y));
            prev = p.get();
            prevSide = side;
        }
        return result;
    }
    const SideFilter filter(a, b);
    SideFilter::Side prevSide = filter.Of(*prev);
    for (const Vector2DPtr& p : outline) {
        const SideFilter::Side side = filter.Of(*p);
        if (!filter.Apart(prevSide, side) && SegmentCrossing(a, b, *prev, *p, x, y))
            result.push_back(MakePoint(x, y));
        prev = p.get();
        prevSide = side;
    }
    return result;
}

namespace {

// From these ring sizes on, an edge grid costs less than the walk over all
// edge pairs.
constexpr size_t kGridSmallRing = 32;
constexpr size_t kGridLargeRing = 64;

// Both conditions must hold: rings of 40 and 70 points use the grid, while 20 and 500 or 40 and 50
// do not.
bool GridPays(size_t a, size_t b) {
    return std::min(a, b) >= kGridSmallRing && std::max(a, b) >= kGridLargeRing;
}

}  // namespace

// True when the outlines touch or cross; one ring lying wholly inside the other gives false, which
// PolyCollidePoly covers separately.
bool Math2D::PolyIntersectPoly(const Polygon2D& polyA, const Polygon2D& polyB) {
    const PointList& a = *polyA.points;
    const PointList& b = *polyB.points;
    if (b.size() < 2 || a.empty()) return false;
    if (GridPays(a.size(), b.size())) {
        // The grid is built over the larger ring and the smaller one supplies the edges to look
        // up.
        if (a.size() >= b.size()) return EdgeGrid(a).CrossesRing(b);
        const EdgeGrid grid(b);
        const Vector2D* prev = a.back().get();
        for (const Vector2DPtr& p : a) {
            if (grid.Crosses(*prev, *p, true)) return true;
            prev = p.get();
        }
        return false;
    }
    const Vector2D* prev = a.back().get();
    for (const Vector2DPtr& p : a) {
        // Without a grid, every edge of a, its closing edge first, walks the whole of b until one
        // crosses.
        if (SegmentCrossesOutline(*prev, *p, b)) return true;
        prev = p.get();
    }
    return false;
}

// True when polyB lies inside polyA; the order of the arguments matters. An empty polyB has no
// vertex to fail and no edge to cross, so it counts as inside.
bool Math2D::PolyInPoly(const Polygon2D& polyA, const Polygon2D& polyB) {
    if (polyA.points->size() >= kGridLargeRing && polyB.points->size() >= kGridSmallRing)
        return EdgeGrid(*polyA.points).HoldsRing(*polyB.points);
    for (const Vector2DPtr& p : *polyB.points)
        if (!PointInPoly(*p, *polyA.points)) return false;
    // Vertices inside are not enough: where polyA has a notch, an edge of polyB can leave and
    // re-enter between two inner vertices.
    return !PolyIntersectPoly(polyA, polyB);
}

// The crossing test comes first; containment is then tried both ways, since either polygon may be
// the one enclosed.
bool Math2D::PolyCollidePoly(const Polygon2D& polyA, const Polygon2D& polyB) {
    return PolyIntersectPoly(polyA, polyB) || PolyInPoly(polyA, polyB) || PolyInPoly(polyB, polyA);
}

namespace {

// Gives the minimum corner, width and height, narrowed to float only after the differences are
// taken in double.
engine::Rect BoundsOf(double minX, double minY, double maxX, double maxY) {
    return {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(std::fabs(minX - maxX)),
            static_cast<float>(std::fabs(minY - maxY))};
}

}  // namespace

engine::Rect Math2D::GetBounds(const Pair2D& pair) {
    // Missing ends are skipped. If both are missing, the starting values remain and the result is
    // a rectangle at 1e10 with sides of 2e10, not an empty one.
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    for (const Vector2D* p : {pair.A.get(), pair.B.get()}) {
        if (!p) continue;
        minX = std::min(minX, p->x);
        minY = std::min(minY, p->y);
        maxX = std::max(maxX, p->x);
        maxY = std::max(maxY, p->y);
    }
    return BoundsOf(minX, minY, maxX, maxY);
}

engine::Rect Math2D::GetBounds(const PointList& pointsList) {
    // An empty list likewise leaves these starting values in the result. Coordinates must stay
    // within +-1e10 for the minimum and maximum to be right.
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    for (const Vector2DPtr& p : pointsList) {
        minX = std::min(minX, p->x);
        minY = std::min(minY, p->y);
        maxX = std::max(maxX, p->x);
        maxY = std::max(maxY, p->y);
    }
    return BoundsOf(minX, minY, maxX, maxY);
}

namespace {

// Finds the point by object, so another point with equal coordinates stays in the list.
void RemoveObject(PointList& list, const Vector2DPtr& point) {
    auto it = std::find(list.begin(), list.end(), point);
    if (it != list.end()) list.erase(it);
}

float SquaredDistance(const Vector2D& a, const Vector2D& b) {
    const float dx = static_cast<float>(a.x) - static_cast<float>(b.x);
    const float dy = static_cast<float>(a.y) - static_cast<float>(b.y);
    return dx * dx + dy * dy;
}

}  // namespace

// Walks from the leftmost point and keeps all other points left of each edge, so with y up the
// hull runs counterclockwise. Points lying on a hull edge are kept in the result as well.
PointListPtr Math2D::GetConvexHull(const PointListPtr& points) {
    if (!points) return nullptr;
    PointList& input = *points;
    if (input.size() == 3) return points;
    if (input.size() < 3) return nullptr;

    // The start must be a hull corner: the smallest x, and among nearly equal x the smallest y.
    size_t startIndex = 0;
    for (size_t i = 1; i < input.size(); ++i) {
        const float x = static_cast<float>(input[i]->x);
        const float bestX = static_cast<float>(input[startIndex]->x);
        if (x < bestX || (engine::Mathf::Approximately(x, bestX) &&
                          static_cast<float>(input[i]->y) < static_cast<float>(input[startIndex]->y)))
            startIndex = i;
    }
    auto hull = std::make_shared<PointList>();
    const Vector2DPtr start = input[startIndex];
    hull->push_back(start);
    input.erase(input.begin() + static_cast<std::ptrdiff_t>(startIndex));
    Vector2DPtr current = start;

    // Each step takes at least one point out of the input, so the walk ends
    // within this many steps even when it never returns to the start.
    const size_t maxSteps = input.size() + 2;
    PointList collinear;
    for (size_t step = 0; step < maxSteps; ++step) {
        // The start is held back for the first two steps so the walk cannot close at once, then
        // returned so that it can be reached again.
        if (step == 2) input.push_back(start);
        if (input.empty()) return hull;

        // Any remaining point can serve as the first guess, because the scan below replaces it
        // with whichever point lies further to the right.
        Vector2DPtr candidate =
            input[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(input.size())))];
        collinear.clear();
        const float cx = static_cast<float>(current->x);
        const float cy = static_cast<float>(current->y);
        for (const Vector2DPtr& v : input) {
            if (v == candidate) continue;
            const float vx = static_cast<float>(v->x);
            const float vy = static_cast<float>(v->y);
            // The sign tells the side of v against the line from current to candidate: negative is
            // right, with y up. From (0, 0) to (1, 0), v = (1, -1) gives -1 and becomes the new
            // candidate.
            const float t = (cx - vx) * (static_cast<float>(candidate->y) - vy) -
                            (cy - vy) * (static_cast<float>(candidate->x) - vx);
            if (t > -1e-5f && t < 1e-5f) {
                collinear.push_back(v);
            } else if (t < 0.0f) {
                candidate = v;
                // The collected points lay on the line to the old candidate, so they say nothing
                // about the new one.
                collinear.clear();
            }
        }
        if (collinear.empty()) {
            hull->push_back(candidate);
            RemoveObject(input, candidate);
            current = candidate;
        } else {
            collinear.push_back(candidate);
            // Nearest first, so the points on this edge enter the hull in walking order and the
            // farthest becomes the next current.
            std::stable_sort(collinear.begin(), collinear.end(),
                             [&](const Vector2DPtr& l, const Vector2DPtr& r) {
                                 return SquaredDistance(*l, *current) < SquaredDistance(*r, *current);
                             });
            hull->insert(hull->end(), collinear.begin(), collinear.end());
            current = collinear.back();
            for (const Vector2DPtr& p : collinear) RemoveObject(input, p);
        }
        if (current == start) {
            // The start already opens the hull, so its second entry at the closing step is
            // dropped.
            hull->pop_back();
            return hull;
        }
    }
    return hull;
}

// The cross product of a - p and b - p: positive when p is left of the direction a to b with y up,
// zero on the line, negative to the right. For a = (0, 0), b = (1, 0), p = (0, 1) it is 1.
float Math2D::IsAPointLeftOfVectorOrOnTheLine(const engine::Vector2& a, const engine::Vector2& b,
                                              const engine::Vector2& p) {
    return (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
}

// The angle at p1 in radians, from 0 to pi without a sign, by the law of cosines on squared
// lengths. For (1, 0), (0, 0), (0, 1): a = 1, b = 1, c = 2, so the cosine is 0 and the angle about
// 1.5708.
float Math2D::FindAngle(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2) {
    const engine::Vector2 d10 = p1 - p0;
    const engine::Vector2 d12 = p1 - p2;
    const engine::Vector2 d20 = p2 - p0;
    const float a = d10.x * d10.x + d10.y * d10.y;
    const float b = d12.x * d12.x + d12.y * d12.y;
    const float c = d20.x * d20.x + d20.y * d20.y;
    const float denominator = std::sqrt(4.0f * a * b);
    // An arm of zero length has no angle.
    if (!(denominator > 0.0f)) return 0.0f;
    // Rounding can carry the cosine of a straight angle just past +-1.
    return std::acos(std::clamp((a + b - c) / denominator, -1.0f, 1.0f));
}

// Mirrors v in a wall whose direction is wallAngle radians by removing twice its part along the
// normal. With a wall at 0 the normal is about (0, 1), and (1, -1) becomes (1, 1). The normal's
// sign does not matter, as it enters twice.
engine::Vector2 Math2D::ReflectAngle(const engine::Vector2& v, float wallAngle) {
    const float normalAngle = wallAngle + 1.5707964f;
    const engine::Vector2 n(std::cos(normalAngle), std::sin(normalAngle));
    const float d = v.x * n.x + v.y * n.y;
    return {v.x - n.x * d * 2.0f, v.y - n.y * d * 2.0f};
}

// Expects a unit quaternion, since the formulas do not divide by its length. The angles come back
// in x, y, z as pitch, yaw, roll.
engine::Vector3 Math2D::GetPitchYawRollRad(const engine::Quaternion& rotation) {
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    const float pitch = std::atan2(2.0f * w * x - 2.0f * y * z, 1.0f - 2.0f * x * x - 2.0f * z * z);
    const float yaw = std::atan2(2.0f * w * y - 2.0f * x * z, 1.0f - 2.0f * y * y - 2.0f * z * z);
    // Clamped: rounding of a unit quaternion can pass +-1 slightly.
    const float roll = std::asin(std::clamp(2.0f * x * y + 2.0f * w * z, -1.0f, 1.0f));
    return {pitch, yaw, roll};
}

engine::Vector3 Math2D::GetPitchYawRollDeg(const engine::Quaternion& rotation) {
    return GetPitchYawRollRad(rotation) * 57.29578f;
}

bool Math2D::Math2DCircle::IntersectLine(const Pair2D& line, const Vector2D& circle, float radius) {
    if (!line.HasEnds()) return false;
    const Vector2D& a = *line.A;
    const Vector2D& b = *line.B;
    const double abx = b.x - a.x;
    const double aby = b.y - a.y;
    const double lengthSquared = abx * abx + aby * aby;
    // Guards the division below; a segment without length never makes contact.
    if (lengthSquared == 0.0) return false;
    double t = (abx * (circle.x - a.x) + aby * (circle.y - a.y)) / lengthSquared;
    // Keeps the closest point on the segment. From (0, 0) to (10, 0) with the circle at (12, 1), t
    // = 1.2 becomes 1, the closest point is (10, 0) and the squared distance 5: radius 3 touches,
    // radius 2 does not.
    t = std::clamp(t, 0.0, 1.0);
    const double closestX = b.x * t + a.x * (1.0 - t);
    const double closestY = b.y * t + a.y * (1.0 - t);
    const double dx = circle.x - closestX;
    const double dy = circle.y - closestY;
    const float radiusSquared = radius * radius;
    // Strict, so a circle that exactly touches the segment does not count.
    return dx * dx + dy * dy < static_cast<double>(radiusSquared);
}

// Tests the edges, closing edge included, so a circle lying inside the polygon clear of its edges
// gives false.
bool Math2D::Math2DCircle::IntersectPolygon(const Polygon2D& poly, const Vector2D& circle, float radius) {
    for (const Pair2D& edge : Pair2D::GetList(*poly.points, true))
        if (IntersectLine(edge, circle, radius)) return true;
    return false;
}

bool Math2D::Math2DCircle::IntersectSlice(const PointList& points, const Vector2D& circle, float radius) {
    for (const Pair2D& edge : Pair2D::GetList(points, false))
        if (IntersectLine(edge, circle, radius)) return true;
    return false;
}

}  // namespace geometry
