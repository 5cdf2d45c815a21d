#pragma once

#include <cstdint>

#include "framework/core/base/UComponent.h"

namespace Corvane::ECS {

// Hit points of an entity.
class UHPComponent : public UComponent {
public:
    std::int32_t hp = 0;
};

}  // namespace Corvane::ECS
