#include "framework/core/base/PoolMa.h"

#include "engine/core/Runtime.h"

namespace Corvane {
namespace {
// The engine's reset destroys the pools' roots; the registry goes with them.
void ForgetPools() {
    PoolMa::dic.clear();
}
const bool kResetHook = (engine::Runtime::AddResetHook(&ForgetPools), true);
}  // namespace

std::int32_t PoolMa::HasCount(const std::string& name) {
    auto it = dic.find(name);
    return it == dic.end() ? 0 : it->second->HasCount();
}

void PoolMa::Clear() {
    for (auto& [name, pool] : dic) pool->Clear();
    dic.clear();
}

}  // namespace Corvane
