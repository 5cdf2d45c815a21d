#pragma once
// A one-operation text output (the reflection printer writes through it).

#include <string>

namespace Corvane {

class PrintLog {
public:
    virtual ~PrintLog() = default;
    virtual void WriteLine(const std::string& text) = 0;
};

}  // namespace Corvane
