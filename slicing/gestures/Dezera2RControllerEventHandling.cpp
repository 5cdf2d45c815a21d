#include "slicing/gestures/Dezera2RControllerEventHandling.h"

namespace slicing {

void Dezera2RControllerEventHandling::Perform(geometry::Slice2D& slice) const {
    const auto listeners = sliceResultEvent.Snapshot();
    for (const ResultEvent& listener : *listeners) listener(slice);
}

}  // namespace slicing
