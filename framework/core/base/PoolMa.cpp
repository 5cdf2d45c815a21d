/*
 * Counts and clears the named pools held in PoolMa::dic.
 */
#include "framework/core/base/PoolMa.h"

namespace Corvane {
std::int32_t PoolMa::HasCount(const std::string& name) {
    auto it = dic.find(name);
    return it == dic.end() ? 0 : it->second->HasCount();
}

void PoolMa::Clear() {
    // Dropping a scene-object pool would not destroy its root object, so each pool is cleared
    // first.
    for (auto& [name, pool] : dic) pool->Clear();
    dic.clear();
}

}  // namespace Corvane
