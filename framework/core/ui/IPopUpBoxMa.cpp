/*
 * Holds one replaceable sink in a function-local static, created on the first call.
 */
#include "framework/core/ui/IPopUpBoxMa.h"

#include "framework/core/ui/PopUpBox.h"

namespace Corvane {

std::shared_ptr<IDebugPop>& IPopUpBoxMa::mI() {
    static std::shared_ptr<IDebugPop> box;
    return box;
}

IDebugPop& IPopUpBoxMa::I() {
    if (!mI()) mI() = std::make_shared<PopUpBox>();
    return *mI();
}

void IPopUpBoxMa::SetIPopUpBox(std::shared_ptr<IDebugPop> box) {
    // The old sink may be destroyed here, so don't keep a reference from I() across this call.
    mI() = std::move(box);
}

}  // namespace Corvane
