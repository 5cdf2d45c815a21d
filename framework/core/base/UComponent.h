#pragma once
// Base of the entity layer's plain data components.

namespace Corvane::ECS {

class UComponent {
public:
    virtual ~UComponent() = default;
};

}  // namespace Corvane::ECS
