/*
 * Walks one pointer position over a copy of the object registry and hands each live object to the
 * caller's step, with the pointer in that object's local space and an inside or outside verdict.
 * Run keeps its memory per object in the given map, and JumpedOver compares a new point with the
 * lastPoint stored there. After a cut, CopyToPieces carries the pending tracking of other trackers
 * over to the new pieces.
 */
#include "slicing/gestures/TrackerWalk.h"

#include "engine/core/Transform.h"
#include "geometry/shapes/Math2D.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void TrackerWalk::Run(
    TrackerStateMap& states, const engine::Vector2& position,
    const std::function<void(Dezera2R&, TrackerState&, const geometry::Vector2DPtr&, Where)>& step) {
    const geometry::Vector2D world(position);
    for (const Dezera2R::Handle& handle : Dezera2R::GetListCopy()) {
        Dezera2R* slicer = Dezera2R::Live(handle);
        if (!slicer) continue;
        // Kept alive through a drop from the map in this step.
        const std::shared_ptr<TrackerState> state = states.GetOrAdd(slicer);
        const geometry::Vector2DPtr p = world.InverseTransformPoint(*slicer->transform());
        // The first sighting of an object only stores lastPoint, so step can count on a previous
        // point.
        if (state->lastPoint) {
            const geometry::Polygon2DPtr local = slicer->shape->GetLocal();
            const Where where = !local                   ? Where::None
                                : local->PointInPoly(*p) ? Where::Inside
                                                         : Where::Outside;
            if (where != Where::None) step(*slicer, *state, p, where);
        }
        // Set after step, which still needs the old point to compare with p.
        state->lastPoint = p;
    }
}

bool TrackerWalk::JumpedOver(Dezera2R& slicer, const TrackerState& state, const geometry::Vector2D& p) {
    // A move along one axis does not count: from (0, 0) to (0, 5) x is unchanged, and the answer
    // is false without a polygon test.
    if (!state.lastPoint || p.x == state.lastPoint->x || p.y == state.lastPoint->y) return false;
    const geometry::Polygon2DPtr local = slicer.shape->GetLocal();
    return local && geometry::Math2D::LineIntersectPoly(geometry::Pair2D(p.Copy(), state.lastPoint), *local);
}

bool TrackerWalk::HasPieces(const geometry::Slice2DPtr& result) {
    return result && result->pieceObjects && !result->pieceObjects->empty();
}

void TrackerWalk::CopyToPieces(const std::vector<TrackerStateMap*>& others, geometry::Slice2D& slice,
                               Dezera2R& cutObject,
                               const std::function<void(const TrackerState& from, TrackerState& to)>& copy) {
    if (!slice.pieceObjects) return;
    for (TrackerStateMap* states : others) {
        const std::shared_ptr<TrackerState> from = states->Find(&cutObject);
        if (!from) continue;
        for (const auto& piece : *slice.pieceObjects) {
            engine::GameObject* g = piece.get();
            Dezera2R* pieceSlicer = g ? g->GetComponent<Dezera2R>() : nullptr;
            // Add does not look for duplicates, so a piece already followed is passed over here
            // and keeps its own state.
            if (!pieceSlicer || states->Contains(pieceSlicer)) continue;
            auto state = std::make_shared<TrackerState>();
            copy(*from, *state);
            // Set after copy, so the piece is tracked whatever copy wrote.
            state->tracking = true;
            states->Add(pieceSlicer, state);
        }
    }
}

}  // namespace slicing
