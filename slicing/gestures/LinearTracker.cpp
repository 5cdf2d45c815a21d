/*
 * Follows the pointer through each object with one tracker state per object, walked by
 * TrackerWalk::Run. On entry the state's last point becomes the start of the line; on leaving, the
 * current point becomes its end. The object is then cut along that line, pending tracking goes on
 * to the pieces and the state is removed.
 */
#include "slicing/gestures/LinearTracker.h"

#include "engine/core/GameObject.h"
#include "geometry/shapes/Vector2DList.h"
#include "slicing/SlicingState.h"
#include "slicing/gestures/TrackerWalk.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void LinearTracker::Update(const engine::Vector2& position, float) {
    TrackerWalk::Run(
        trackerStates, position,
        [&](Dezera2R& slicer, TrackerState& state, const geometry::Vector2DPtr& p, TrackerWalk::Where where) {
            if (where == TrackerWalk::Where::Inside) {
                if (!state.tracking) {
                    state.firstPoint = state.lastPoint;
                    state.tracking = true;
                }
                return;
            }
            if (!state.tracking) {
                // When JumpedOver answers true, tracking starts without an Inside call. The cut
                // then waits for the next call that finds the pointer outside.
                if (TrackerWalk::JumpedOver(slicer, state, *p)) {
                    state.firstPoint = state.lastPoint;
                    state.tracking = true;
                }
                return;
            }
            state.tracking = false;
            if (state.firstPoint) {
                state.lastPoint = p;
                // The state holds points in the object's own space, while the cut takes world
                // points, so both ends are converted first.
                const geometry::PointList world =
                    geometry::Vector2DList::PointsToWorldSpace(*slicer.transform(), state.GetLinearPoints());
                geometry::Slice2DPtr result = slicer.LinearSlice(geometry::Pair2D(world[0], world[1]));
                if (TrackerWalk::HasPieces(result)) CopyTracker(*result, slicer);
            }
            // Runs whether or not a cut was made, so a finished pass leaves no state behind for
            // this object.
            trackerStates.Remove(&slicer);
        });
}

void LinearTracker::CopyTracker(geometry::Slice2D& slice, Dezera2R& cutObject) {
    // The pieces take over both points, so a drag still pending in another tracker keeps its start
    // after this cut.
    TrackerWalk::CopyToPieces(TrackerWalk::OtherStates(this, State().linearTrackers.findControllerTrackers),
                              slice, cutObject, [](const TrackerState& from, TrackerState& to) {
                                  to.firstPoint = from.firstPoint;
                                  to.lastPoint = from.lastPoint;
                              });
}

}  // namespace slicing
