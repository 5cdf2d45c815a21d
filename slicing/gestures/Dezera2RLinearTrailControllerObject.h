#pragma once
// The straight trail gesture: trail renderer k follows pointer k, and the
// newest point of its trail feeds slicing trail k, which cuts along the
// segment of its tail that crosses an object.

#include <string>

#include "geometry/slice/Slice2D.h"
#include "slicing/gestures/LinearTrail.h"
#include "slicing/gestures/TrailControllerObject.h"
#include "slicing/object/SliceForces.h"

namespace slicing {

class Dezera2RLinearTrailControllerObject
    : public TrailControllerObject<Dezera2RLinearTrailControllerObject, LinearTrail> {
public:
    static inline std::string missingTrailRendererWarning =
        "Dezera2RLinearTrailControllerObject: no trail renderer in slot 0";

    static void Force(geometry::Slice2D& result, float amount) { SliceForces::LinearTrail(result, amount); }
};

}  // namespace slicing
