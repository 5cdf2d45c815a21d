// The per-object slice operations: one template over the algorithms.

#include "engine/core/GameObject.h"
#include "slicing/Dezera2R.h"
#include "slicing/Dezera2RAlgorithms.h"
#include "slicing/PolygonDeepCopy.h"

namespace slicing {

using geometry::Slice2D;
using geometry::Slice2DPtr;

// Null means no cut may be made now: the limit, where one is set, has been reached. Run turns that
// null into the caller's empty result.
geometry::Polygon2DPtr Dezera2R::GetSlicePolygon() {
    if (limit && limit->Reached()) return nullptr;
    return shape->GetWorld();
}

// The shared course of the slice operations below. Each passes an `empty` result describing its
// own cut, and gets that same object back when the component is inactive, the limit is reached or
// the algorithm yields nothing, so a refused cut is not reported as null.
template <class Algorithm>
Slice2DPtr Dezera2R::Run(const Slice2DPtr& empty, Algorithm&& algorithm, bool perform) {
    if (!isActiveAndEnabled()) return empty;
    const geometry::Polygon2DPtr polygon = GetSlicePolygon();
    if (!polygon) return empty;
    // The algorithms change the polygon they get: the cached one stays as
    // it is, whatever becomes of the cut.
    Slice2DPtr result = algorithm(DeepCopy(*polygon));
    if (!result) return empty;
    // With `perform` off the computed result is returned but PerformResult is not called, which
    // lets a caller learn the outcome of a cut without carrying it out.
    if (perform) PerformResult(geometry::PolygonList(result->GetPolygons()), *result);
    return result;
}

namespace {
engine::Handle<engine::GameObject> Self(Dezera2R& s) { return engine::Handle<engine::GameObject>(s.gameObject()); }
}  // namespace

// The slice goes in twice: into the empty result, built before any check is made, and into the
// algorithm. The lambda captures by reference, which holds because Run calls it before returning.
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

// There is no point or path to record here, so the empty result carries just the slice type.
Slice2DPtr Dezera2R::Explode(std::int32_t explosionSlices) {
    return Run(Slice2D::Create(Self(*this), geometry::Slice2DType::Explode),
               [&](const geometry::Polygon2DPtr& p) { return Dezera2RAlgorithms::Explode(p, explosionSlices); });
}

Slice2DPtr Dezera2R::ExplodeByPoint(const geometry::Vector2DPtr& point, std::int32_t explosionSlices) {
    return Run(Slice2D::Create(Self(*this), point), [&](const geometry::Polygon2DPtr& p) {
        return Dezera2RAlgorithms::ExplodeByPoint(p, point, explosionSlices);
    });
}

// Its empty result is built exactly as in ExplodeByPoint; the two differ in the algorithm they
// run.
Slice2DPtr Dezera2R::ExplodeInPoint(const geometry::Vector2DPtr& point, std::int32_t explosionSlices) {
    return Run(Slice2D::Create(Self(*this), point), [&](const geometry::Polygon2DPtr& p) {
        return Dezera2RAlgorithms::ExplodeInPoint(p, point, explosionSlices);
    });
}

}  // namespace slicing
