#pragma once
// What a pooled object may implement to hear when it leaves and enters its pool.

namespace Corvane {

class IPoolObjectBase {
public:
    virtual ~IPoolObjectBase() = default;
    // Leaves the pool for use.
    virtual void PoolInitObject() = 0;
    // Goes back into the pool, or the pool is cleared.
    virtual void PoolUnInitObject() = 0;
};

}  // namespace Corvane
