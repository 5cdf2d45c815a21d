/*
 * Stores each notified value before the hook runs, so Insight receives the stored object.
 */
#include "framework/tools/statemachine/FSMInsight.h"

#include <utility>

namespace Corvane {

void FSMInsight::Notify(std::int32_t id, std::any o) {
    // The reference stays valid even if Insight adds other ids, since map insertion moves no
    // elements.
    auto& slot = parameterDic[id];
    slot = std::move(o);
    Insight(id, slot);
}

void FSMInsight::Insight(std::int32_t, const std::any&) {}

}  // namespace Corvane
