#pragma once
// Where the framework's input classes read from.

#include <cstdint>

namespace Corvane {

enum class InputType : std::int32_t {
    MouseAndKeyboard = 0,
    Controller = 1,
};

}  // namespace Corvane
