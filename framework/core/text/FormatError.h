#pragma once
// A text that does not read as the number or date it should be.

#include <stdexcept>

namespace Corvane {

class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace Corvane
