#pragma once
// The default debug-message sink: both messages go to the log as
// information lines.

#include "framework/core/ui/IDebugPop.h"

namespace Corvane {

class PopUpBox : public IDebugPop {
public:
    void Box(const std::string& msg) override;
    void PopBox(const std::string& msg) override;
};

}  // namespace Corvane
