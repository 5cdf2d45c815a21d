#pragma once
// The per-object step shared by the trails: the layer filter, the state,
// the spacing of new tail points and the pruning of expired ones.

#include <functional>
#include <vector>

#include "geometry/slice/Slice2D.h"
#include "slicing/gestures/TrailState.h"
#include "slicing/object/Slice2DLayer.h"

namespace slicing {

class Dezera2R;

class TrailWalk {
public:
    TrailWalk() = delete;

    // Tail points are recorded only farther than this from the last position.
    static constexpr double minSpacing = static_cast<double>(0.05f);

    // Calls `step(slicer, state)` for every registered object of the layer
    // in registry order (a copy of the registry), then sets lastPosition.
    // A result with pieces drops the state and joins the answer.
    static std::vector<geometry::Slice2DPtr> Run(
        TrailStateMap& states, const geometry::Vector2D& position, const Slice2DLayer& layer,
        const std::function<geometry::Slice2DPtr(Dezera2R&, TrailState&)>& step);
    static bool ShouldRecord(const TrailState& state, const geometry::Vector2D& position);
    static void DropExpired(TrailState& state);
    static bool Inside(Dezera2R& slicer, const geometry::Vector2D& world);
};

}  // namespace slicing
