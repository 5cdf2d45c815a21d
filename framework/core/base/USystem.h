#pragma once
// A plain system of an entity: the manager contract with empty steps.

#include "framework/core/base/IMa.h"

namespace Corvane::ECS {

class USystem : public IMa {
public:
    bool IsInit() const override { return false; }
    void Release() override {}
    void Init() override {}
};

}  // namespace Corvane::ECS
