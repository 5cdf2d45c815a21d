/*
 * Cuts sliceable objects along a trail whose points expire. Each Update may add the position to an
 * object's trail state, drops expired points and tries a free-hand cut along what is left.
 */
#include "slicing/gestures/ComplexTrail.h"

#include "slicing/gestures/TrailWalk.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

std::vector<geometry::Slice2DPtr> ComplexTrail::Update(const geometry::Vector2D& position, float timer,
                                                       const Slice2DLayer& layer) {
    return TrailWalk::Run(trailStates, position, layer, [&](Dezera2R& slicer, TrailState& state) {
        if (TrailWalk::ShouldRecord(state, position)) state.points.emplace_back(position.Copy(), timer);
        // Counted before the expired points go.
        if (state.points.size() < 2) return geometry::Slice2DPtr();
        TrailWalk::DropExpired(state);
        geometry::PointList tail;
        for (const TrailPoint& p : state.points) tail.push_back(p.position);
        // ComplexSlice takes no type, so it is set here each time. It stays set afterwards for
        // later cuts.
        Dezera2R::complexSliceType = geometry::SliceType::Regular;
        return slicer.ComplexSlice(tail);
    });
}

}  // namespace slicing
