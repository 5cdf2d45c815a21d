#pragma once
// The free-hand gesture: each of the ten pointers draws a path from its
// press point and cuts along it on release (or while holding).

#include <string>

#include "slicing/gestures/ComplexPathControllerObject.h"

namespace slicing {

class Dezera2RComplexControllerObject : public ComplexPathControllerObject {
public:
    bool sliceWhileHolding = false;  // cut during the drag
    bool sliceJoints = false;        // cut the joints the path crosses first
    bool addForce = true;
    float addForceAmount = 5.0f;

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step();

private:
    bool ComplexSlice(const geometry::PointList& path);
};

}  // namespace slicing
