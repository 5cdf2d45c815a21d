/*
 * Cuts sliceable objects along a free-hand path. TrackerWalk::Run hands the callback in Update an
 * object, its TrackerState and the position; points are gathered while the position is inside, and
 * leaving the object turns them into a slice. CopyTracker then passes the paths that other
 * trackers have on the cut object to its new pieces.
 */
#include "slicing/ComplexTracker.h"

#include "engine/core/GameObject.h"
#include "geometry/Vector2DList.h"
#include "slicing/Dezera2R.h"
#include "slicing/TrackerWalk.h"

namespace slicing {

void ComplexTracker::Update(const engine::Vector2& position, float minVertexDistance) {
    TrackerWalk::Run(trackerStates, position,
                     [&](Dezera2R& slicer, TrackerState& state, const geometry::Vector2DPtr& p,
                         TrackerWalk::Where where) {
                         if (where == TrackerWalk::Where::Inside) {
                             if (!state.tracking) {
                                 // The path opens with the state's last point, ahead of the
                                 // current one, so it does not begin at the first point found
                                 // inside.
                                 state.points.push_back(state.lastPoint);
                                 state.tracking = true;
                             }
                             // Thins the path to steps above a quarter of minVertexDistance: at
                             // 1.0, a point 0.2 from the previous one is dropped and one 0.3 away
                             // is kept.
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
                         // The first point outside ends the path and is part of the cut.
                         state.tracking = false;
                         state.points.push_back(p);
                         // The points are kept in the object's own space and converted only now,
                         // with its transform at the moment of the cut.
                         const geometry::PointList world =
                             geometry::Vector2DList::PointsToWorldSpace(*slicer.transform(), state.points);
                         geometry::Slice2DPtr result = slicer.ComplexSlice(world);
                         if (TrackerWalk::HasPieces(result)) CopyTracker(*result, slicer);
                         // Dropped whether or not the cut gave pieces, so the next entry starts a
                         // new path.
                         trackerStates.Remove(&slicer);
                     });
}

void ComplexTracker::CopyTracker(geometry::Slice2D& slice, Dezera2R& cutObject) {
    if (!findControllerTrackers || !slice.pieceObjects) return;
    for (ComplexTracker* other : findControllerTrackers()) {
        if (!other || other == this) continue;
        const std::shared_ptr<TrackerState> from = other->trackerStates.Find(&cutObject);
        if (!from) continue;
        for (const auto& piece : *slice.pieceObjects) {
            engine::GameObject* g = piece.get();
            Dezera2R* pieceSlicer = g ? g->GetComponent<Dezera2R>() : nullptr;
            // A piece that the other tracker already follows keeps its own state.
            if (!pieceSlicer || other->trackerStates.Contains(pieceSlicer)) continue;
            auto state = std::make_shared<TrackerState>();
            // Each piece gets its own list, so a point added for one does not lengthen another's
            // path.
            state->points = from->points;
            // Marked as tracking so that the next inside point simply extends the copied path,
            // without adding a lastPoint, which this state was not given.
            state->tracking = true;
            other->trackerStates.Add(pieceSlicer, state);
        }
    }
}

}  // namespace slicing
