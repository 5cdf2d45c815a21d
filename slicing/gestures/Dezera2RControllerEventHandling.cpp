/*
 * Passes one slice result by reference to the listeners, so a listener sees the changes made by
 * those before it.
 */
#include "slicing/gestures/Dezera2RControllerEventHandling.h"

namespace slicing {

void Dezera2RControllerEventHandling::Perform(geometry::Slice2D& slice) const {
    sliceResultEvent.ForEach([&](const ResultEvent& listener) { listener(slice); });
}

}  // namespace slicing
