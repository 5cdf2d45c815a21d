#pragma once
// A plain system of an entity: the manager contract with empty steps.

namespace Corvane::ECS {

class USystem {
public:
    virtual ~USystem() = default;
    virtual bool IsInit() const { return false; }
    virtual void Release() {}
    virtual void Init() {}
};

}  // namespace Corvane::ECS
