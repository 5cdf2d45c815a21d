#pragma once
// The free-hand trail gesture: trail renderer k follows pointer k, and the
// newest point of its trail feeds slicing trail k, which cuts along its
// whole tail once the tail crosses an object.

#include <string>

#include "geometry/slice/Slice2D.h"
#include "slicing/gestures/ComplexTrail.h"
#include "slicing/gestures/TrailControllerObject.h"
#include "slicing/object/SliceForces.h"

namespace slicing {

class Dezera2RComplexTrailControllerObject
    : public TrailControllerObject<Dezera2RComplexTrailControllerObject, ComplexTrail> {
public:
    static inline std::string missingTrailRendererWarning =
        "Dezera2RComplexTrailControllerObject: no trail renderer in slot 0";

    static void Force(geometry::Slice2D& result, float amount) { SliceForces::ComplexTrail(result, amount); }
};

}  // namespace slicing
