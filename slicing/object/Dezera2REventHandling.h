#pragma once
// The slice events of a sliceable object and the process-wide ones. A slice
// event is asked before a cut becomes physical and answers with its last
// listener's answer (true with none); false vetoes the cut. A result event
// is told afterwards.

#include "geometry/slice/Slice2D.h"
#include "slicing/object/SliceEventList.h"
#include "slicing/object/SliceListener.h"

namespace slicing {

class Dezera2REventHandling {
public:
    using Slice2DEvent = SliceListener<bool(geometry::Slice2D&)>;
    using Slice2DResultEvent = SliceListener<void(geometry::Slice2D&)>;
    using SliceEvents = SliceEventList<Slice2DEvent>;
    using ResultEvents = SliceEventList<Slice2DResultEvent>;

    SliceEvents sliceEvent{"sliceEvent"};
    ResultEvents sliceResultEvent{"sliceResultEvent"};
    SliceEvents anchorSliceEvent{"anchorSliceEvent"};
    ResultEvents anchorSliceResultEvent{"anchorSliceResultEvent"};

    static inline SliceEvents globalSliceEvent{"globalSliceEvent"};
    static inline ResultEvents globalSliceResultEvent{"globalSliceResultEvent"};
    // Takes listeners; nothing raises it.
    static inline SliceEvents anchorGlobalSliceEvent{"anchorGlobalSliceEvent"};
    static inline ResultEvents anchorGlobalSliceResultEvent{"anchorGlobalSliceResultEvent"};

    bool SliceEvent(geometry::Slice2D& slice) const { return Ask(sliceEvent, slice); }
    static bool GlobalSliceEvent(geometry::Slice2D& slice) { return Ask(globalSliceEvent, slice); }
    bool AnchorSliceEvent(geometry::Slice2D& slice) const { return Ask(anchorSliceEvent, slice); }

    // The object's results, the global ones, then both anchor result events.
    void Result(geometry::Slice2D& slice) const;
    // The object's anchor results, then the global anchor results.
    void AnchorResult(geometry::Slice2D& slice) const;

    // Empties the four per-object events; the process-wide ones stay.
    void ClearEvents();

private:
    // Calls every listener in order; a listener's failure stops the raise
    // and reaches the caller.
    static bool Ask(const SliceEvents& event, geometry::Slice2D& slice);
    static void Tell(const ResultEvents& event, geometry::Slice2D& slice);
};

}  // namespace slicing
