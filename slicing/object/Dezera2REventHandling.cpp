/*
 * Raises an object's slice events and the process-wide ones in listener order. A question
 * overwrites its answer with each listener's reply, while a result is passed on and nothing comes
 * back. Clearing empties the per-object lists and leaves the shared ones alone.
 */
#include "slicing/object/Dezera2REventHandling.h"

#include "engine/core/Log.h"

namespace slicing {

namespace detail {
void LogNullListener(std::string_view event) {
    engine::Log::Errorf("{}: an empty listener cannot be added", event);
}
}  // namespace detail

bool Dezera2REventHandling::Ask(const SliceEvents& event, geometry::Slice2D& slice) {
    bool answer = true;
    // Each reply replaces the one before it, so a veto holds only if no later listener answers
    // true: replies of false, then true, let the cut go ahead.
    event.ForEach([&](const Slice2DEvent& listener) { answer = listener(slice); });
    return answer;
}

void Dezera2REventHandling::Tell(const ResultEvents& event, geometry::Slice2D& slice) {
    event.ForEach([&](const Slice2DResultEvent& listener) { listener(slice); });
}

void Dezera2REventHandling::Result(geometry::Slice2D& slice) const {
    if (sliceResultEvent.HasListeners()) Tell(sliceResultEvent, slice);
    if (globalSliceResultEvent.HasListeners()) Tell(globalSliceResultEvent, slice);
    if (anchorSliceResultEvent.HasListeners()) Tell(anchorSliceResultEvent, slice);
    if (anchorGlobalSliceResultEvent.HasListeners()) Tell(anchorGlobalSliceResultEvent, slice);
}

void Dezera2REventHandling::AnchorResult(geometry::Slice2D& slice) const {
    Tell(anchorSliceResultEvent, slice);
    Tell(anchorGlobalSliceResultEvent, slice);
}

void Dezera2REventHandling::ClearEvents() {
    sliceEvent.Clear();
    sliceResultEvent.Clear();
    anchorSliceEvent.Clear();
    anchorSliceResultEvent.Clear();
}

}  // namespace slicing
