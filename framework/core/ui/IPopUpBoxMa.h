#pragma once
// The process's debug-message sink: a PopUpBox until a UI sets another.

#include <memory>

#include "framework/core/ui/IDebugPop.h"

namespace Corvane {

class IPopUpBoxMa {
public:
    // The sink in use, made on first read when none is set.
    static IDebugPop& I();
    // Replaces the sink (null: the default on the next read; the
    // framework's reset does that).
    static void SetIPopUpBox(std::shared_ptr<IDebugPop> box);

private:
    static std::shared_ptr<IDebugPop>& mI();
};

}  // namespace Corvane
