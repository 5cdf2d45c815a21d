/*
 * Keeps a tail of recent pointer positions for each object, newest first, and tries a cut once two
 * of them lie outside it. The lambda runs for an object and its own state; a null result means
 * that no cut was tried in this step.
 */
#include "slicing/gestures/LinearTrail.h"

#include "slicing/gestures/TrailWalk.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

std::vector<geometry::Slice2DPtr> LinearTrail::Update(const geometry::Vector2D& position, float timer,
                                                      const Slice2DLayer& layer) {
    return TrailWalk::Run(trailStates, position, layer, [&](Dezera2R& slicer, TrailState& state) {
        if (TrailWalk::ShouldRecord(state, position))
            state.points.insert(state.points.begin(), TrailPoint(position.Copy(), timer));
        // Runs even when no point was recorded, so the tail of a resting pointer still runs out.
        TrailWalk::DropExpired(state);
        if (state.points.size() <= 1) return geometry::Slice2DPtr();
        // Newest first: the first point outside, then the next one outside
        // after it.
        geometry::Vector2DPtr start, end;
        // With a tail of outside, inside, inside, outside, outside, the line runs between the
        // first and the fourth point.
        for (const TrailPoint& p : state.points) {
            if (TrailWalk::Inside(slicer, *p.position)) continue;
            if (!start) {
                start = p.position;
                continue;
            }
            end = p.position;
            break;
        }
        if (!start || !end) return geometry::Slice2DPtr();
        // This setting is static: it is not tied to this object and stays in place after the cut.
        Dezera2R::complexSliceType = geometry::SliceType::Regular;
        return slicer.LinearSlice(geometry::Pair2D(start, end));
    });
}

}  // namespace slicing
