#pragma once
// Cuts an object as soon as the pointer's recent tail crosses it: along the
// segment between two tail points outside it.

#include <vector>

#include "geometry/slice/Slice2D.h"
#include "slicing/gestures/TrailState.h"
#include "slicing/object/Slice2DLayer.h"

namespace slicing {

class LinearTrail {
public:
    TrailStateMap trailStates;

    // New tail points live `timer` seconds; answers this step's cuts.
    std::vector<geometry::Slice2DPtr> Update(const geometry::Vector2D& position, float timer,
                                             const Slice2DLayer& layer);
};

}  // namespace slicing
