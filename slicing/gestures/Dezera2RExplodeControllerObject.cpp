/*
 * Hands a click of pointer 0 to one of two explosion requests, limited by sliceLayer, and passes
 * the results to Report with the matching push. Step chooses the branch by explodeByPoint, and
 * each branch pairs a Dezera2R call with the SliceForces call of the same kind, so the two must be
 * changed together.
 */
#include "slicing/gestures/Dezera2RExplodeControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/SliceForces.h"

namespace slicing {

void Dezera2RExplodeControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    const auto f = [&](const char* name, auto& value) { v.Field((prefix + "." + name).c_str(), value); };
    f("addForce", addForce);
    f("addForceAmount", addForceAmount);
    f("explodeByPoint", explodeByPoint);
}

void Dezera2RExplodeControllerObject::Step(const geometry::Vector2D& position) {
    if (!input->GetInputClicked(0)) return;
    if (explodeByPoint)
        ExplodeByPoint(position);
    else
        ExplodeInPoint(position);
}

void Dezera2RExplodeControllerObject::ExplodeByPoint(const geometry::Vector2D& position) {
    const auto results = Dezera2R::ExplodeByPointAll(position.Copy(), sliceLayer.get());
    // The lambda borrows position and addForceAmount by reference, so it is valid only while this
    // call runs and must not be stored.
    Report(results, addForce,
           [&](geometry::Slice2D& result) { SliceForces::ExplodeByPoint(result, addForceAmount, position); });
}

void Dezera2RExplodeControllerObject::ExplodeInPoint(const geometry::Vector2D& position) {
    const auto results = Dezera2R::ExplodeInPointAll(position.Copy(), sliceLayer.get());
    Report(results, addForce,
           [&](geometry::Slice2D& result) { SliceForces::ExplodeInPoint(result, addForceAmount, position); });
}

void Dezera2RExplodeControllerObject::Draw(const engine::Transform& transform) {
    DrawPointMarker(transform);
}

}  // namespace slicing
