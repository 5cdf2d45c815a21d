#pragma once
// A sink for debug messages; a UI may replace the log-writing default
// (PopUpBox) through IPopUpBoxMa.

#include <string>

namespace Corvane {

class IDebugPop {
public:
    virtual ~IDebugPop() = default;
    virtual void Box(const std::string& msg) = 0;
    virtual void PopBox(const std::string& msg) = 0;
};

}  // namespace Corvane
