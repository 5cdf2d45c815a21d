/*
 * Runs one trail position over a copy of the object registry, letting step decide for each live
 * object of the layer whether it is cut, and collects the results that have pieces. The other
 * functions are tests and pruning for a trail's tail and position.
 */
#include "slicing/gestures/TrailWalk.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

std::vector<geometry::Slice2DPtr> TrailWalk::Run(
    TrailStateMap& states, const geometry::Vector2D& position, const Slice2DLayer& layer,
    const std::function<geometry::Slice2DPtr(Dezera2R&, TrailState&)>& step) {
    std::vector<geometry::Slice2DPtr> results;
    for (const Dezera2R::Handle& handle : Dezera2R::GetListCopy()) {
        Dezera2R* slicer = Dezera2R::Live(handle);
        if (!slicer || !slicer->MatchLayers(&layer)) continue;
        const std::shared_ptr<TrailState> state = states.GetOrAdd(slicer);
        geometry::Slice2DPtr result = step(*slicer, *state);
        if (result && result->pieceObjects && !result->pieceObjects->empty()) {
            // The local shared_ptr keeps the state alive after this removal, so the write to
            // lastPosition below stays valid.
            states.Remove(slicer);
            results.push_back(std::move(result));
        }
        state->lastPosition = position.Copy();
    }
    return results;
}

bool TrailWalk::ShouldRecord(const TrailState& state, const geometry::Vector2D& position) {
    // The first position counts at once; after that a move of 0.04 is refused and one of 0.06
    // accepted.
    return !state.lastPosition || geometry::Vector2D::Distance(*state.lastPosition, position) > minSpacing;
}

void TrailWalk::DropExpired(TrailState& state) {
    std::erase_if(state.points, [](const TrailPoint& p) { return !p.Update(); });
}

bool TrailWalk::Inside(Dezera2R& slicer, const geometry::Vector2D& world) {
    const geometry::Polygon2DPtr local = slicer.shape->GetLocal();
    return local && local->PointInPoly(*world.InverseTransformPoint(*slicer.transform()));
}

}  // namespace slicing
