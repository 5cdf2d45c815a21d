#include "geometry/linear/LinearSlicer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/linear/LinearSlicerHoleEntry.h"
#include "geometry/linear/LinearSlicerHoles.h"
#include "geometry/linear/LinearSlicerPlain.h"
#include "geometry/linear/LinearSlicerSingleWalk.h"
#include "geometry/shapes/Math2D.h"

namespace geometry {

namespace {

// Parts shorter than this are not applied.
constexpr double kMinPartLength = static_cast<double>(0.001f);

bool IsFinite(const Vector2D& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Largest |x| and |y| seen.
struct Extent {
    double x = 0.0, y = 0.0;
    void Take(double px, double py) {
        x = std::max(x, std::fabs(px));
        y = std::max(y, std::fabs(py));
    }
    // At least |x| + |y| of every point taken, and of points computed on
    // their edges.
    double Bound() const { return (x + y) * (1.0 + 0x1p-40); }
};

// Normalises the holes (and their islands) like Polygon2D::Normalize; false
// when a signed sum is not finite, which a non-finite coordinate (or one
// so large that the sum overflows) makes it.
bool NormalizeHoles(Polygon2D& polygon, Extent& extent) {
    bool finite = true;
    for (const Polygon2DPtr& hole : *polygon.holes) {
        const PointList& ring = *hole->points;
        double sum = 0.0;
        if (!ring.empty()) {
            const Vector2D* prev = ring.back().get();
            for (const Vector2DPtr& p : ring) {
                sum += (p->x - prev->x) * (p->y + prev->y);
                extent.Take(p->x, p->y);
                prev = p.get();
            }
        }
        if (!(sum > 0.0)) std::reverse(hole->points->begin(), hole->points->end());
        finite = std::isfinite(sum) && NormalizeHoles(*hole, extent) && finite;
    }
    return finite;
}

// Normalises the polygon, in one walk of the outline that also takes its
// bounds; false for non-finite coordinates.
bool NormalizeAndBound(Polygon2D& polygon, engine::Rect& bounds, Extent& extent) {
    const PointList& outline = *polygon.points;
    double sum = 0.0;
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    if (!outline.empty()) {
        double px = outline.back()->x, py = outline.back()->y;
        for (const Vector2DPtr& pp : outline) {
            const double x = pp->x, y = pp->y;
            sum += (x - px) * (y + py);
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            px = x;
            py = y;
        }
        extent.Take(minX, minY);
        extent.Take(maxX, maxY);
    }
    if (!(sum > 0.0)) std::reverse(polygon.points->begin(), polygon.points->end());
    bounds = {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(std::fabs(minX - maxX)),
              static_cast<float>(std::fabs(minY - maxY))};
    const bool holesFinite = NormalizeHoles(polygon, extent);
    return std::isfinite(sum) && holesFinite;
}

// Strict overlap: rectangles that only touch do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() > b.xMin() && a.xMin() < b.xMax() && a.yMax() > b.yMin() && a.yMin() < b.yMax();
}

constexpr size_t kBatch = 4;

// Polygon2D::PointInPoly of up to kBatch points, each ring walked once.
// `hole[i]` is the index of the first hole holding point i (its
// PointInHole), or -1.
void LocateBatch(const Polygon2D& polygon, const Vector2D* const* points, size_t count, bool* inMaterial,
                 int* hole) {
    const Vector2D* pending[kBatch] = {};
    size_t pendingIndex[kBatch] = {};
    for (size_t k = 0; k < count; ++k) hole[k] = -1;
    const PolygonList& holes = *polygon.holes;
    for (size_t h = 0; h < holes.size(); ++h) {
        size_t m = 0;
        for (size_t k = 0; k < count; ++k) {
            if (hole[k] >= 0) continue;
            pending[m] = points[k];
            pendingIndex[m++] = k;
        }
        if (m == 0) break;
        bool inHole[kBatch];
        int islands[kBatch];
        LocateBatch(*holes[h], pending, m, inHole, islands);
        for (size_t j = 0; j < m; ++j)
            if (inHole[j]) hole[pendingIndex[j]] = static_cast<int>(h);
    }
    size_t m = 0;
    for (size_t k = 0; k < count; ++k) {
        inMaterial[k] = false;
        if (hole[k] >= 0) continue;
        pending[m] = points[k];
        pendingIndex[m++] = k;
    }
    bool inside[kBatch];
    Math2D::PointsInPoly(pending, m, *polygon.points, inside);
    for (size_t j = 0; j < m; ++j) inMaterial[pendingIndex[j]] = inside[j];
}

// The same for any number of points.
void Locate(const Polygon2D& polygon, const Vector2D* const* points, size_t count, bool* inMaterial,
            int* hole) {
    for (size_t start = 0; start < count; start += kBatch) {
        const size_t n = std::min(kBatch, count - start);
        LocateBatch(polygon, points + start, n, inMaterial + start, hole + start);
    }
}

using Part = LinearSlicerSingleWalk::Part;

// A candidate part: two consecutive crossings along the slice, the middle
// between them and the part lengthened by `precision` at both ends.
struct Candidate {
    Part part;
    Vector2D middle{0, 0};
    bool kept = false;  // the middle lies in the material
};

// The crossings sorted by distance from A (ties in their order) and paired.
void Candidates(const PointList& crossings, const Vector2D& from, std::vector<Candidate>& candidates) {
    const size_t k = crossings.size();
    std::vector<std::pair<double, const Vector2DPtr*>> order;
    order.reserve(k);
    for (const Vector2DPtr& c : crossings) {
        const double d = Vector2D::Distance(*c, from);
        order.emplace_back(std::isnan(d) ? INFINITY : d, &c);
    }
    if (k <= 32) {
        for (size_t i = 1; i < k; ++i)
            for (size_t j = i; j > 0 && order[j].first < order[j - 1].first; --j)
                std::swap(order[j], order[j - 1]);
    } else {
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
    }
    candidates.resize(k - 1);
    for (size_t i = 1; i < k; ++i) {
        Candidate& c = candidates[i - 1];
        c.part.a = *order[i - 1].second;
        c.part.b = *order[i].second;
        const Vector2D& a = *c.part.a;
        const Vector2D& b = *c.part.b;
        c.middle.Set((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
        // As the parts are lengthened when they are applied.
        LinearSlicerSingleWalk::Lengthen(a, b, c.part.longA, c.part.longB);
    }
}

// SlicePair with the pieces appended to `pieces`; false when nothing is cut.
// `located` gives the ends' places when they are known already.
// `bound`, when given, is at least |x| + |y| of every point of the polygon.
bool SlicePairInto(const Polygon2D& polygon, const Pair2D& pair, PolygonList& pieces,
                   const Part* located = nullptr, double bound = -1.0) {
    if (!pair.HasEnds()) return false;
    const Vector2D& a = *pair.A;
    const Vector2D& b = *pair.B;
    if (Vector2D::Distance(a, b) < kMinPartLength) {
        Dezera2RStaticFlag::Warning("LinearSlicer: slice part too short to cut");
        return false;
    }
    bool inMaterial[2];
    int hole[2];
    if (located) {
        std::copy(located->endInMaterial, located->endInMaterial + 2, inMaterial);
        std::copy(located->endHole, located->endHole + 2, hole);
    } else {
        const Vector2D* ends[2] = {&a, &b};
        Locate(polygon, ends, 2, inMaterial, hole);
    }
    if (inMaterial[0] || inMaterial[1]) {
        Dezera2RStaticFlag::Warning("LinearSlicer: slice part ends inside the material");
        return false;
    }
    const Polygon2DPtr holeA = hole[0] >= 0 ? polygon.holes->at(static_cast<size_t>(hole[0])) : nullptr;
    const Polygon2DPtr holeB = hole[1] >= 0 ? polygon.holes->at(static_cast<size_t>(hole[1])) : nullptr;
    int inHoles = (holeA ? 1 : 0) + (holeB ? 1 : 0);
    if (holeA && holeA == holeB) inHoles = 1;
    switch (inHoles) {
        case 0:
            return LinearSlicerPlain::Cut(polygon, pair, pieces, bound);
        case 1:
            return LinearSlicerHoleEntry::Cut(polygon, pair, holeA, holeB, pieces, bound);
        default:
            return LinearSlicerHoles::Cut(polygon, pair, holeA, holeB, pieces, bound);
    }
}

// All crossings of the slice with the polygon: the outline's, then each
// hole's.
PointList AllCrossings(const Polygon2D& polygon, const Pair2D& slice, double bound) {
    PointList crossings = Math2D::GetListLineIntersectPoly(slice, polygon, bound);
    for (const Polygon2DPtr& hole : *polygon.holes) {
        PointList more = Math2D::GetListLineIntersectPoly(slice, *hole, bound);
        crossings.insert(crossings.end(), more.begin(), more.end());
    }
    return crossings;
}

// Applies the kept parts, in order, to every piece made so far; the ends'
// places are those in `polygon`.
Slice2DPtr ApplyParts(const Polygon2DPtr& polygon, const Pair2D& slice, const std::vector<Part>& parts,
                      double bound) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    result->AddPolygon(polygon);
    PolygonList working, pieces;
    for (const Part& part : parts) {
        result->AddCollision(part.a);
        result->AddCollision(part.b);
        const Pair2D lengthened(std::make_shared<Vector2D>(part.longA),
                                std::make_shared<Vector2D>(part.longB));
        working = result->GetPolygons();
        for (const Polygon2DPtr& piece : working) {
            pieces.clear();
            // Pieces hold the input's points and points on its edges.
            if (!SlicePairInto(*piece, lengthened, pieces, piece == polygon ? &part : nullptr, bound))
                continue;
            result->AddSlice(lengthened);
            for (Polygon2DPtr& p : pieces) result->AddPolygon(std::move(p));
            result->RemovePolygon(piece);
        }
    }
    result->RemovePolygon(polygon);
    return result;
}

// SliceBySplitSlices; `bound`, when given, is at least |x| + |y| of every
// point of the polygon, holes included.
Slice2DPtr SliceBySplitSlicesWith(const Polygon2DPtr& polygon, const Pair2D& slice, double bound) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    if (!polygon || !slice.HasEnds()) return result;
    const PointList crossings = AllCrossings(*polygon, slice, bound);
    if (crossings.size() < 2) return result;

    // Where the middles and the lengthened ends of the candidate parts lie
    // in the input polygon: all in one walk of each ring when they are few,
    // else the middles first and then the ends of the parts kept.
    std::vector<Candidate> candidates;
    Candidates(crossings, *slice.A, candidates);
    const bool together = candidates.size() * 3 <= kBatch;
    std::vector<const Vector2D*> points;
    for (const Candidate& c : candidates) {
        points.push_back(&c.middle);
        if (!together) continue;
        points.push_back(&c.part.longA);
        points.push_back(&c.part.longB);
    }
    std::unique_ptr<bool[]> inMaterial(new bool[points.size()]);
    std::vector<int> hole(points.size());
    Locate(*polygon, points.data(), points.size(), inMaterial.get(), hole.data());
    const size_t stride = together ? 3 : 1;
    bool any = false;
    for (size_t i = 0; i < candidates.size(); ++i) {
        candidates[i].kept = inMaterial[stride * i];
        any |= candidates[i].kept;
    }
    if (!together) {
        points.clear();
        for (const Candidate& c : candidates) {
            if (!c.kept) continue;
            points.push_back(&c.part.longA);
            points.push_back(&c.part.longB);
        }
        inMaterial.reset(new bool[points.size()]);
        hole.assign(points.size(), -1);
        Locate(*polygon, points.data(), points.size(), inMaterial.get(), hole.data());
    }
    for (size_t i = 0, j = 0; i < candidates.size(); ++i) {
        Candidate& c = candidates[i];
        if (together) {
            j = 3 * i + 1;
        } else if (!c.kept) {
            continue;
        }
        for (int e = 0; e < 2; ++e, ++j) {
            c.part.endInMaterial[e] = inMaterial[j];
            c.part.endHole[e] = hole[j];
        }
    }
    if (!any) return result;
    std::vector<Part> parts;
    for (Candidate& c : candidates)
        if (c.kept) parts.push_back(std::move(c.part));
    return ApplyParts(polygon, slice, parts, bound);
}

// Normalises, bounds and cuts through the general path alone.
Slice2DPtr SliceInGeneral(const Polygon2DPtr& polygon, const Pair2D& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    engine::Rect bounds;
    Extent extent;
    const bool finite = NormalizeAndBound(*polygon, bounds, extent);
    if (!finite || !IsFinite(*slice.A) || !IsFinite(*slice.B)) {
        engine::Log::Error(
            "LinearSlicer: the polygon or the slice has non-finite or out-of-range coordinates; nothing is "
            "cut");
        return result;
    }
    if (!Overlaps(Math2D::GetBounds(slice), bounds)) return result;
    return SliceBySplitSlicesWith(polygon, slice, extent.Bound());
}

}  // namespace

Slice2DPtr LinearSlicer::Slice(const Polygon2DPtr& polygon, const Pair2D& slice) {
    if (!slice.HasEnds()) return Slice2D::Create(nullptr, slice);
    if (!polygon) {
        Dezera2RStaticFlag::Warning("LinearSlicer: no polygon to slice");
        return Slice2D::Create(nullptr, slice);
    }
    // One walk of each ring takes its orientation, its bounds and the sides
    // of the slice's line its points lie on. Islands, and input that is not
    // finite, go the general way.
    PolygonList& holeList = *polygon->holes;
    for (const Polygon2DPtr& hole : holeList)
        if (!hole->holes->empty()) return SliceInGeneral(polygon, slice);
    LinearSlicerSingleWalk::RingScan outline =
        LinearSlicerSingleWalk::Scan(*polygon->points, *slice.A, *slice.B);
    bool finite = std::isfinite(outline.sum) && IsFinite(*slice.A) && IsFinite(*slice.B);
    LinearSlicerSingleWalk::SmallList<LinearSlicerSingleWalk::RingScan, 2> holes;
    for (const Polygon2DPtr& hole : holeList) {
        holes.push_back(LinearSlicerSingleWalk::Scan(*hole->points, *slice.A, *slice.B));
        finite = finite && std::isfinite(holes.back().sum);
    }
    if (!finite) return SliceInGeneral(polygon, slice);

    Extent extent;
    LinearSlicerSingleWalk::Normalize(*polygon->points, outline);
    if (!polygon->points->empty()) {
        extent.Take(outline.minX, outline.minY);
        extent.Take(outline.maxX, outline.maxY);
    }
    for (size_t h = 0; h < holeList.size(); ++h) {
        LinearSlicerSingleWalk::Normalize(*holeList[h]->points, holes[h]);
        if (holeList[h]->points->empty()) continue;
        extent.Take(holes[h].minX, holes[h].minY);
        extent.Take(holes[h].maxX, holes[h].maxY);
    }
    const engine::Rect bounds{static_cast<float>(outline.minX), static_cast<float>(outline.minY),
                              static_cast<float>(std::fabs(outline.minX - outline.maxX)),
                              static_cast<float>(std::fabs(outline.minY - outline.maxY))};
    if (!Overlaps(Math2D::GetBounds(slice), bounds)) return Slice2D::Create(nullptr, slice);
    std::vector<Part> parts;
    if (Slice2DPtr cut = LinearSlicerSingleWalk::Slice(polygon, slice, outline, {holes.begin(), holes.size()},
                                                       extent.Bound(), parts))
        return cut;
    if (!parts.empty()) return ApplyParts(polygon, slice, parts, extent.Bound());
    return SliceBySplitSlicesWith(polygon, slice, extent.Bound());
}

std::vector<Pair2D> LinearSlicer::GetSplitSlices(const Polygon2D& polygon, const Pair2D& slice) {
    std::vector<Pair2D> parts;
    if (!slice.HasEnds()) return parts;
    const PointList crossings = polygon.GetListLineIntersectPoly(slice);
    if (crossings.size() < 2) return parts;
    std::vector<Candidate> candidates;
    Candidates(crossings, *slice.A, candidates);
    std::vector<const Vector2D*> middles;
    for (const Candidate& c : candidates) middles.push_back(&c.middle);
    std::unique_ptr<bool[]> inMaterial(new bool[middles.size()]);
    std::vector<int> hole(middles.size());
    Locate(polygon, middles.data(), middles.size(), inMaterial.get(), hole.data());
    for (size_t i = 0; i < candidates.size(); ++i)
        if (inMaterial[i]) parts.emplace_back(candidates[i].part.a, candidates[i].part.b);
    return parts;
}

Slice2DPtr LinearSlicer::SliceBySplitSlices(const Polygon2DPtr& polygon, const Pair2D& slice) {
    return SliceBySplitSlicesWith(polygon, slice, -1.0);
}

Slice2DPtr LinearSlicer::SlicePair(const Polygon2D& polygon, const Pair2D& pair) {
    Slice2DPtr result = Slice2D::Create(nullptr, pair);
    PolygonList pieces;
    if (SlicePairInto(polygon, pair, pieces))
        for (Polygon2DPtr& piece : pieces) result->AddPolygon(std::move(piece));
    return result;
}

}  // namespace geometry
