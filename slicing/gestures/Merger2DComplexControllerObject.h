#pragma once
// The free-hand merge gesture: each of the ten pointers draws a path from
// its press point, and on release (or while holding) the path is merged
// into the objects it encloses or crosses.

#include <string>

#include "slicing/gestures/ComplexPathControllerObject.h"

namespace slicing {

class Merger2DComplexControllerObject : public ComplexPathControllerObject {
public:
    bool mergeWhileHolding = false;  // merge during the drag

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step();

private:
    // True when a merge gave at least one polygon.
    bool ComplexMerge(const geometry::PointList& path);
};

}  // namespace slicing
