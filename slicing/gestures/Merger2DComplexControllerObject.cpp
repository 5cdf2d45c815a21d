/*
 * Supplies the inherited path stepping with a merge as its action. Step passes mergeWhileHolding
 * along, and the callback reports back whether the merge gave anything.
 */
#include "slicing/gestures/Merger2DComplexControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "geometry/merging/MergeResult.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void Merger2DComplexControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    PathFields(v, prefix);
    v.Field((prefix + ".mergeWhileHolding").c_str(), mergeWhileHolding);
}

void Merger2DComplexControllerObject::Step() {
    StepPaths("Merger2DComplexControllerObject", mergeWhileHolding,
              [this](const geometry::PointList& path) { return ComplexMerge(path); });
}

bool Merger2DComplexControllerObject::ComplexMerge(const geometry::PointList& path) {
    bool merged = false;
    // Null results and results without polygons do not count: null, an empty one and one with two
    // polygons together give true.
    for (const auto& result : Dezera2R::ComplexMergeAll(path, sliceLayer.get()))
        if (result && !result->polygons.empty()) merged = true;
    return merged;
}

}  // namespace slicing
