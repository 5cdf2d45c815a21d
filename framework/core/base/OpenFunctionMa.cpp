/*
 * Keeps the function switches in one process-wide list and searches it from the front by type.
 */
#include "framework/core/base/OpenFunctionMa.h"

#include "engine/core/Log.h"

namespace Corvane {

std::vector<OpenFunctionPOD>& OpenFunctionMa::dataList() {
    // Built on the first call, so other static initialisers can already use the list.
    static std::vector<OpenFunctionPOD> list;
    return list;
}

bool OpenFunctionMa::IsOpen(std::int32_t type) {
    for (const auto& r : dataList())
        if (r.type == type) return true;
    return false;
}

void OpenFunctionMa::SetFunctionState(std::int32_t type, bool isOpen) {
    for (auto& r : dataList()) {
        if (r.type == type) {
            r.isOpen = isOpen;
            return;
        }
    }
    engine::Log::Error("没有找到功能类型");
}

}  // namespace Corvane
