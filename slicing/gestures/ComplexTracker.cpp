/*
 * Records the path a moving position takes through each sliceable object and cuts the object along
 * it on leaving. The points gather in the object's state, in its own space, and become world
 * points just before the cut. Afterwards the state is removed, and CopyTracker hands the recorded
 * paths of other trackers on to the new pieces.
 */
#include "slicing/gestures/ComplexTracker.h"

#include "engine/core/GameObject.h"
#include "geometry/shapes/Vector2DList.h"
#include "slicing/SlicingState.h"
#include "slicing/gestures/TrackerWalk.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void ComplexTracker::Update(const engine::Vector2& position, float minVertexDistance) {
    TrackerWalk::Run(
        trackerStates, position,
        [&](Dezera2R& slicer, TrackerState& state, const geometry::Vector2DPtr& p, TrackerWalk::Where where) {
            if (where == TrackerWalk::Where::Inside) {
                if (!state.tracking) {
                    // The earlier point goes in first so that the path begins before the edge.
                    state.points.push_back(state.lastPoint);
                    state.tracking = true;
                }
                // With minVertexDistance 1, a point 0.2 from the last one is skipped and one 0.3
                // away is kept.
                if (state.points.empty() ||
                    geometry::Vector2D::Distance(*p, *state.points.back()) > minVertexDistance * 0.25)
                    state.points.push_back(p);
                return;
            }
            if (!state.tracking) {
                if (TrackerWalk::JumpedOver(slicer, state, *p)) {
                    state.firstPoint = state.lastPoint;
                    state.tracking = true;
                }
                return;
            }
            state.tracking = false;
            // Added without the distance test, because the path has to reach past the edge.
            state.points.push_back(p);
            const geometry::PointList world =
                geometry::Vector2DList::PointsToWorldSpace(*slicer.transform(), state.points);
            geometry::Slice2DPtr result = slicer.ComplexSlice(world);
            if (TrackerWalk::HasPieces(result)) CopyTracker(*result, slicer);
            trackerStates.Remove(&slicer);
        });
}

void ComplexTracker::CopyTracker(geometry::Slice2D& slice, Dezera2R& cutObject) {
    // Each piece gets its own list, so the paths grow separately from here on.
    TrackerWalk::CopyToPieces(TrackerWalk::OtherStates(this, State().complexTrackers.findControllerTrackers),
                              slice, cutObject,
                              [](const TrackerState& from, TrackerState& to) { to.points = from.points; });
}

}  // namespace slicing
