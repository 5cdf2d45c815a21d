#pragma once
// The framework's animation ids.

#include <cstdint>
#include <string>

namespace Corvane {

enum class EAnimEnum : std::int32_t {
    invalid = -1,
    stand1 = 0,
    run1 = 1,
    walk1 = 2,
    rest1 = 3,
    rest2 = 4,
    maxCount = 5
};

// The enumerator's name, or the number for a value without one.
std::string EAnimEnumName(EAnimEnum id);

}  // namespace Corvane
