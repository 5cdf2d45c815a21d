#pragma once
// What a creation gesture makes: a drawn path or a built-in shape.

#include <cstdint>

namespace slicing {

enum class CreateType : std::int32_t { Complex = 0, Polygon = 1 };

}  // namespace slicing
