#pragma once
// The contract of every pool.

#include <cstdint>

namespace Corvane {

class IPool {
public:
    virtual ~IPool() = default;
    virtual void Clear() = 0;
    virtual std::int32_t HasCount() = 0;
};

}  // namespace Corvane
