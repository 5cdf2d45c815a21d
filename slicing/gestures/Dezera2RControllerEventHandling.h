#pragma once
// The result event of a slicing controller: every slice result that its
// gestures report, handed to the listeners in the order they were added.

#include <memory>

#include "geometry/slice/Slice2D.h"
#include "slicing/object/SliceEventList.h"
#include "slicing/object/SliceListener.h"

namespace slicing {

class Dezera2RControllerEventHandling {
public:
    using ResultEvent = SliceListener<void(geometry::Slice2D&)>;

    SliceEventList<ResultEvent> sliceResultEvent{"sliceResultEvent"};

    void AddResultEvent(const ResultEvent& listener) { sliceResultEvent.Add(listener); }
    void RemoveResultEvent(const ResultEvent& listener) { sliceResultEvent.Remove(listener); }
    // Calls every listener with the result; nothing without listeners.
    void Perform(geometry::Slice2D& slice) const;
};

using Dezera2RControllerEventHandlingPtr = std::shared_ptr<Dezera2RControllerEventHandling>;

}  // namespace slicing
