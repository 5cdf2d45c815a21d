#pragma once
// How many generations of cuts an object may take: with the limit enabled,
// an object whose counter reached maxSlices cannot be cut.

#include <cstdint>
#include <memory>

namespace slicing {

class SliceLimit {
public:
    bool enabled = false;
    std::int32_t counter = 0;
    std::int32_t maxSlices = 10;

    // True when the limit forbids another cut.
    bool Reached() const { return enabled && counter >= maxSlices; }
};

using SliceLimitPtr = std::shared_ptr<SliceLimit>;

}  // namespace slicing
