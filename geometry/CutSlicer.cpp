#include "geometry/CutSlicer.h"

#include "geometry/Math2D.h"
#include "geometry/SliceType.h"

namespace geometry {

namespace {

// The loops of a run of path points: where a segment crosses a later one,
// the crossing and the points up to that later segment.
void FindLoops(const PointList& run, std::vector<PointListPtr>& loops, PointListPtr& open) {
    for (size_t i = 1; i < run.size(); ++i) {
        const Pair2D a(run[i - 1], run[i]);
        for (size_t j = 1; j < run.size(); ++j) {
            const Pair2D b(run[j - 1], run[j]);
            if (a.A == b.A || a.A == b.B || a.B == b.A || a.B == b.B) continue;
            Vector2DPtr crossing = Math2D::GetPointLineIntersectLine(a, b);
            if (!crossing) continue;
            if (open) {
                open.reset();
            } else {
                open = std::make_shared<PointList>(1, std::move(crossing));
                loops.push_back(open);
            }
        }
        if (open) open->push_back(a.B);
    }
}

}  // namespace

Slice2DPtr CutSlicer::SlicePolygonInside(const Polygon2DPtr& polygon, const PointList& slice) {
    Slice2DPtr result = Slice2D::Create(nullptr, slice);
    if (complexSliceType != SliceType::CutInside || !polygon) return result;

    std::vector<PointList> runs(1);
    for (const Vector2DPtr& p : slice) {
        if (polygon->PointInPoly(*p)) {
            runs.back().push_back(p);
        } else if (!runs.back().empty()) {
            runs.emplace_back();
        }
    }
    std::vector<PointListPtr> loops;
    PointListPtr open;
    for (const PointList& run : runs) FindLoops(run, loops, open);

    bool punched = false;
    for (const PointListPtr& loop : loops) {
        if (loop->size() <= 2) continue;
        auto hole = std::make_shared<Polygon2D>(loop);
        // A loop that leaves the material between two of its points, or
        // crosses a loop punched before, would make a hole across the
        // outline or another hole.
        if (!polygon->PolyInPoly(*hole)) continue;
        PolygonList& existing = *polygon->holes;
        for (size_t i = 0; i < existing.size();) {
            if (hole->PolyInPoly(*existing[i])) {
                hole->AddHole(existing[i]);
                existing.erase(existing.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        polygon->AddHole(hole);
        punched = true;
    }
    if (!punched) return result;
    result->AddPolygon(polygon);
    polygon->Normalize();
    return result;
}

}  // namespace geometry
