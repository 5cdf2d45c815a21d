#include "framework/tools/testing/FrameworkTestCode.h"

#include <array>

#include "engine/core/GameObject.h"
#include "framework/core/base/PoolMa.h"

namespace Corvane {

void FrameworkTestCode::TestDDD() {
    PoolMa::PrepareObj(kPoolKey, engine::GameObject::Create(kPoolKey));
    std::array<engine::GameObject*, 3> taken{};
    for (auto& obj : taken) obj = PoolMa::SpawnObj(kPoolKey);
    for (engine::GameObject* obj : taken) PoolMa::RecycleObj(kPoolKey, obj);
    PoolMa::HasCount(kPoolKey);
}

}  // namespace Corvane
