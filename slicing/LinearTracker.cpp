/*
 * Follows a moving position through the sliceable objects and cuts each one straight from where it
 * came in to where it went out. TrackerWalk::Run calls the lambda with an object's state and the
 * position; the `tracking` flag in that state says whether a cut has been started. Leaving the
 * object makes the cut and drops the state. When the cut made pieces, CopyTracker gives them to
 * the other trackers that were following the same object, so that their cuts can go on.
 */
#include "slicing/LinearTracker.h"

#include "engine/core/GameObject.h"
#include "geometry/Vector2DList.h"
#include "slicing/Dezera2R.h"
#include "slicing/TrackerWalk.h"

namespace slicing {

void LinearTracker::Update(const engine::Vector2& position, float) {
    TrackerWalk::Run(trackerStates, position,
                     [&](Dezera2R& slicer, TrackerState& state, const geometry::Vector2DPtr& p,
                         TrackerWalk::Where where) {
                         if (where == TrackerWalk::Where::Inside) {
                             if (!state.tracking) {
                                 // The cut starts at the stored earlier point, because `p` is
                                 // already inside and a line from there would not cross the edge.
                                 state.firstPoint = state.lastPoint;
                                 state.tracking = true;
                             }
                             return;
                         }
                         if (!state.tracking) {
                             // A fast move can pass the object without a position inside it. This
                             // call just starts tracking; the cut comes at the next one that finds
                             // the position not inside.
                             if (TrackerWalk::JumpedOver(slicer, state, *p)) {
                                 state.firstPoint = state.lastPoint;
                                 state.tracking = true;
                             }
                             return;
                         }
                         state.tracking = false;
                         if (state.firstPoint) {
                             state.lastPoint = p;
                             // The points are kept in the object's own space, so they are
                             // converted with its transform at the moment of the cut.
                             const geometry::PointList world = geometry::Vector2DList::PointsToWorldSpace(
                                 *slicer.transform(), state.GetLinearPoints());
                             geometry::Slice2DPtr result = slicer.LinearSlice(geometry::Pair2D(world[0], world[1]));
                             if (TrackerWalk::HasPieces(result)) CopyTracker(*result, slicer);
                         }
                         // Runs whether or not the cut worked, so a later pass starts with a new
                         // state.
                         trackerStates.Remove(&slicer);
                     });
}

void LinearTracker::CopyTracker(geometry::Slice2D& slice, Dezera2R& cutObject) {
    if (!findControllerTrackers || !slice.pieceObjects) return;
    for (LinearTracker* other : findControllerTrackers()) {
        if (!other || other == this) continue;
        const std::shared_ptr<TrackerState> from = other->trackerStates.Find(&cutObject);
        if (!from) continue;
        for (const auto& piece : *slice.pieceObjects) {
            engine::GameObject* g = piece.get();
            Dezera2R* pieceSlicer = g ? g->GetComponent<Dezera2R>() : nullptr;
            // A piece this tracker already follows keeps its state. That includes the cut object
            // itself, should it be among the pieces.
            if (!pieceSlicer || other->trackerStates.Contains(pieceSlicer)) continue;
            auto state = std::make_shared<TrackerState>();
            state->firstPoint = from->firstPoint;
            state->lastPoint = from->lastPoint;
            state->tracking = true;
            other->trackerStates.Add(pieceSlicer, state);
        }
    }
}

}  // namespace slicing
