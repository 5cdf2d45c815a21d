#pragma once
// Shape of the end markers of a gesture; any value but Square draws a circle.

#include <cstdint>

namespace slicing {

enum class Dezera2RLineEndingType : std::int32_t { Square = 0, Circle = 1 };

}  // namespace slicing
