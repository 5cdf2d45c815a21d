#pragma once
// The per-object step shared by the trackers: the pointer in the object's
// local space, tested against its local polygon.

#include <functional>
#include <vector>

#include "geometry/shapes/Vector2D.h"
#include "geometry/slice/Slice2D.h"
#include "slicing/gestures/TrackerState.h"

namespace slicing {

class Dezera2R;

class TrackerWalk {
public:
    TrackerWalk() = delete;

    // The pointer inside the object, outside the object, or the object has
    // no polygon (nothing to track).
    enum class Where { Inside, Outside, None };

    // Calls `step(slicer, state, p, where)` for every registered object in
    // registry order (a copy: pieces made on the way are not visited), then
    // sets the state's lastPoint to p.
    static void Run(
        TrackerStateMap& states, const engine::Vector2& position,
        const std::function<void(Dezera2R&, TrackerState&, const geometry::Vector2DPtr&, Where)>& step);
    // Whether the way from lastPoint to p crosses the object's polygon, with
    // both coordinates changed (the pointer jumped over it).
    static bool JumpedOver(Dezera2R& slicer, const TrackerState& state, const geometry::Vector2D& p);
    // True when the result made pieces.
    static bool HasPieces(const geometry::Slice2DPtr& result);
    // Gives each of `others` that follows `cutObject` a tracking state on
    // every piece of `slice` that it does not follow yet, made by `copy`
    // from its state on the cut object.
    static void CopyToPieces(const std::vector<TrackerStateMap*>& others, geometry::Slice2D& slice,
                             Dezera2R& cutObject,
                             const std::function<void(const TrackerState& from, TrackerState& to)>& copy);

    // The state maps of every tracker `find` returns except `self`.
    template <class Tracker>
    static std::vector<TrackerStateMap*> OtherStates(const Tracker* self,
                                                     const std::function<std::vector<Tracker*>()>& find) {
        std::vector<TrackerStateMap*> maps;
        if (!find) return maps;
        for (Tracker* other : find())
            if (other && other != self) maps.push_back(&other->trackerStates);
        return maps;
    }
};

}  // namespace slicing
