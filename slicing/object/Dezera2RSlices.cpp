// The per-object slice operations: one template over the algorithms.

#include "engine/core/GameObject.h"
#include "geometry/shapes/Math2D.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/Dezera2RAlgorithms.h"
#include "slicing/object/PolygonDeepCopy.h"
#include "slicing/visuals/ColliderLineRenderer2D.h"

namespace slicing {

using geometry::Slice2D;
using geometry::Slice2DPtr;

// Null means that no cut is possible, either because the limit is reached or because there is no
// polygon. A missing limit does not restrict anything. The merge operations go to the shape
// directly and so ignore the limit.
geometry::Polygon2DPtr Dezera2R::GetSlicePolygon() {
    if (limit && limit->Reached()) return nullptr;
    return shape->GetWorld();
}

// Shared course of the slice operations. `empty` describes the attempted cut and is returned
// whenever nothing could be cut, so callers get a result to read instead of null. An inactive or
// disabled object is not cut.
template <class Algorithm>
Slice2DPtr Dezera2R::Run(const Slice2DPtr& empty, Algorithm&& algorithm, bool perform) {
    if (!isActiveAndEnabled()) return empty;
    const geometry::Polygon2DPtr polygon = GetSlicePolygon();
    if (!polygon) return empty;
    // The algorithms change the polygon they get: the cached one stays as
    // it is, whatever becomes of the cut.
    Slice2DPtr result = algorithm(DeepCopy(*polygon));
    if (!result) return empty;
    // Passes a copy of the list, because PerformResult gives the slice a new polygon list while it
    // still reads the one it was handed.
    if (perform) PerformResult(geometry::PolygonList(result->GetPolygons()), *result);
    return result;
}

namespace {
engine::Handle<engine::GameObject> Self(Dezera2R& s) {
    return engine::Handle<engine::GameObject>(s.gameObject());
}
}  // namespace

// With `perform` false the result holds the polygons of the cut, but no event is raised, no piece
// is made and the object stays as it is.
Slice2DPtr Dezera2R::LinearSlice(const geometry::Pair2D& slice, bool perform) {
    return Run(
        Slice2D::Create(Self(*this), slice),
        [&](const geometry::Polygon2DPtr& p) { return Dezera2RAlgorithms::LinearSlice(p, slice); }, perform);
}

Slice2DPtr Dezera2R::ComplexSlice(const geometry::PointList& slice) {
    return Run(Slice2D::Create(Self(*this), slice),
               [&](const geometry::Polygon2DPtr& p) { return Dezera2RAlgorithms::ComplexSlice(p, slice); });
}

Slice2DPtr Dezera2R::PointSlice(const geometry::Vector2DPtr& point, float rotation) {
    return Run(Slice2D::Create(Self(*this), point, rotation), [&](const geometry::Polygon2DPtr& p) {
        return Dezera2RAlgorithms::PointSlice(p, point, rotation);
    });
}

Slice2DPtr Dezera2R::Explode(std::int32_t explosionSlices) {
    return Run(
        Slice2D::Create(Self(*this), geometry::Slice2DType::Explode),
        [&](const geometry::Polygon2DPtr& p) { return Dezera2RAlgorithms::Explode(p, explosionSlices); });
}

Slice2DPtr Dezera2R::ExplodeByPoint(const geometry::Vector2DPtr& point, std::int32_t explosionSlices) {
    return Run(Slice2D::Create(Self(*this), point), [&](const geometry::Polygon2DPtr& p) {
        return Dezera2RAlgorithms::ExplodeByPoint(p, point, explosionSlices);
    });
}

Slice2DPtr Dezera2R::ExplodeInPoint(const geometry::Vector2DPtr& point, std::int32_t explosionSlices) {
    return Run(Slice2D::Create(Self(*this), point), [&](const geometry::Polygon2DPtr& p) {
        return Dezera2RAlgorithms::ExplodeInPoint(p, point, explosionSlices);
    });
}

}  // namespace slicing

namespace slicing {

namespace {
// The two CutAlgorithm overloads below let CutSlice serve both kinds of cut with one body: the
// type of the cut picks the algorithm.
geometry::Polygon2DPtr CutOutline(const geometry::PointList& outline) {
    return geometry::MakePolygon(std::make_shared<geometry::PointList>(outline));
}
geometry::Slice2DPtr CutAlgorithm(const geometry::Polygon2DPtr& p, const geometry::LinearCut& cut) {
    return Dezera2RAlgorithms::LinearCutSlice(p, cut);
}
geometry::Slice2DPtr CutAlgorithm(const geometry::Polygon2DPtr& p, const geometry::ComplexCut& cut) {
    return Dezera2RAlgorithms::ComplexCutSlice(p, cut);
}
}  // namespace

// Differs from Run in that the cut has a width: material inside its outline is lost. An object
// wholly inside is destroyed, and pieces wholly inside are dropped before the rest become objects.
template <class Cut>
geometry::Slice2DPtr Dezera2R::CutSlice(const geometry::Slice2DPtr& empty, const Cut& cut) {
    if (!isActiveAndEnabled()) return empty;
    const geometry::Polygon2DPtr polygon = GetSlicePolygon();
    if (!polygon) return empty;
    const geometry::Polygon2DPtr cutPolygon = CutOutline(cut.GetPointsList(1.01f));
    // Tested before the algorithm runs. This path goes straight to removal: no slice event is
    // raised, so no listener is asked, and the caller gets the empty result.
    if (geometry::Math2D::PolyInPoly(*cutPolygon, *polygon)) {
        engine::GameObject::Destroy(gameObject());
        return empty;
    }
    geometry::Slice2DPtr result = CutAlgorithm(DeepCopy(*polygon), cut);
    if (!result) return empty;
    // Loops over a copy, since RemovePolygon changes the list being read.
    for (const auto& piece : geometry::PolygonList(result->GetPolygons()))
        if (geometry::Math2D::PolyInPoly(*cutPolygon, *piece)) result->RemovePolygon(piece);
    PerformResult(geometry::PolygonList(result->GetPolygons()), *result);
    return result;
}

geometry::Slice2DPtr Dezera2R::LinearCutSlice(const geometry::LinearCut& linearCut) {
    return CutSlice(geometry::Slice2D::Create(Self(*this), linearCut), linearCut);
}

geometry::Slice2DPtr Dezera2R::ComplexCutSlice(const geometry::ComplexCut& complexCut) {
    return CutSlice(geometry::Slice2D::Create(Self(*this), complexCut), complexCut);
}

// Cuts with a closed polygon. If `slicePolygonDestroy` is given, pieces lying wholly inside it are
// discarded, and the object itself is destroyed when no piece remains.
geometry::Slice2DPtr Dezera2R::PolygonSlice(const geometry::Polygon2DPtr& slice,
                                            const geometry::Polygon2DPtr& slicePolygonDestroy) {
    // A null `slice` is replaced by a default polygon here, so that there is a result to return
    // even then.
    auto empty = geometry::Slice2D::Create(Self(*this), slice ? *slice : geometry::Polygon2D());
    if (!isActiveAndEnabled() || !slice) return empty;
    const geometry::Polygon2DPtr polygon = GetSlicePolygon();
    if (!polygon) return empty;
    geometry::Slice2DPtr result = Dezera2RAlgorithms::PolygonSlice(DeepCopy(*polygon), slice);
    if (!result || result->GetPolygons().empty()) return empty;
    if (slicePolygonDestroy)
        for (const auto& piece : geometry::PolygonList(result->GetPolygons()))
            if (slicePolygonDestroy->PolyInPoly(*piece)) result->RemovePolygon(piece);
    // The listeners receive `empty`, not `result`, so what they change on the slice does not reach
    // the caller. The objects made are added to `result` afterwards; after a veto it still has its
    // polygons but gains no objects.
    if (!result->GetPolygons().empty()) {
        const geometry::GameObjectList made =
            PerformResult(geometry::PolygonList(result->GetPolygons()), *empty);
        result->AddPieceObjects(made);
    } else if (slicePolygonDestroy) {
        engine::GameObject::Destroy(gameObject());
    }
    return result;
}

// Merging reshapes this object instead of making new ones, so it does not go through PerformResult
// and its slice events. With `perform` false the merged polygons are returned and the object is
// unchanged.
geometry::MergeResultPtr Dezera2R::PolygonMerge(const geometry::Polygon2D& slice, bool perform) {
    auto empty = geometry::MergeResult::Create(*slice.points);
    if (!isActiveAndEnabled()) return empty;
    const geometry::Polygon2DPtr polygon = shape->GetWorld();
    if (!polygon) return empty;
    geometry::MergeResultPtr result = Dezera2RAlgorithms::PolygonMerge(DeepCopy(*polygon), slice);
    if (!result) return empty;
    if (!result->polygons.empty() && perform) PerformMergeResult(nullptr, *result);
    return result;
}

geometry::MergeResultPtr Dezera2R::ComplexMerge(const geometry::PointList& slice, bool perform) {
    auto empty = geometry::MergeResult::Create(slice);
    if (!isActiveAndEnabled()) return empty;
    const geometry::Polygon2DPtr polygon = shape->GetWorld();
    if (!polygon) return empty;
    geometry::MergeResultPtr result = Dezera2RAlgorithms::ComplexMerge(DeepCopy(*polygon), slice);
    if (!result) return empty;
    if (!result->polygons.empty() && perform) PerformMergeResult(nullptr, *result);
    return result;
}

void Dezera2R::PerformMergeResult(const geometry::PolygonList* /*polygons*/,
                                  const geometry::MergeResult& mergeResult) {
    // Only the first merged polygon becomes the new outline; further ones stay in the result.
    if (mergeResult.polygons.empty() || !mergeResult.polygons.front()) return;
    const geometry::Polygon2DPtr local = mergeResult.polygons.front()->ToLocalSpace(*transform());
    local->CreatePolygonCollider(*gameObject());
    // The old shape would keep its cached local polygon even after ForceUpdate, so it is replaced.
    // The order matters: the collider comes first, then the shape that reads it, then Initialize,
    // and last the line renderer.
    shape = std::make_shared<Dezera2RShape>();
    shape->SetDezera2R(this);
    Initialize();
    if (auto* lines = GetComponent<ColliderLineRenderer2D>()) lines->Initialize();
}

}  // namespace slicing
