#pragma once
// Where the resource manager takes assets from.

#include <cstdint>
#include <string>

namespace Corvane {

enum class ELoadType : std::int32_t { AB = 0, Editor = 1, Resource = 2, TestAB = 3 };

// The value's name ("Resource"), or its number for a value without one.
inline std::string ToString(ELoadType type) {
    switch (type) {
        case ELoadType::AB:
            return "AB";
        case ELoadType::Editor:
            return "Editor";
        case ELoadType::Resource:
            return "Resource";
        case ELoadType::TestAB:
            return "TestAB";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Corvane
