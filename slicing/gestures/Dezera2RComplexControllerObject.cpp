/*
 * Connects the inherited path stepping to the slice: Step gives StepPaths the holding mode and a
 * callback, and the callback returns the result of ComplexSlice to it.
 */
#include "slicing/gestures/Dezera2RComplexControllerObject.h"

#include "engine/core/FieldVisitor.h"

namespace slicing {

void Dezera2RComplexControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    PathFields(v, prefix);
    const auto f = [&](const char* name, auto& value) { v.Field((prefix + "." + name).c_str(), value); };
    f("sliceWhileHolding", sliceWhileHolding);
    f("sliceJoints", sliceJoints);
    f("addForce", addForce);
    f("addForceAmount", addForceAmount);
}

void Dezera2RComplexControllerObject::Step() {
    StepPaths("Dezera2RComplexControllerObject", sliceWhileHolding,
              [this](const geometry::PointList& path) { return ComplexSlice(path); });
}

bool Dezera2RComplexControllerObject::ComplexSlice(const geometry::PointList& path) {
    // The qualifier is needed because the one-argument method of the same name hides the base's
    // version in this class.
    return ControllerObject::ComplexSlice(path, sliceJoints, addForce, addForceAmount);
}

}  // namespace slicing
