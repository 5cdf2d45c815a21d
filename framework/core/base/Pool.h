#pragma once
// A last-in, first-out pool of nullable references (pointers, shared
// pointers or handles); a default-made T is "none".

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/core/base/IPool.h"

namespace Corvane {

template <class T>
class Pool : public IPool {
public:
    // The most recently recycled object, or none.
    virtual T Spawn() {
        if (data.empty()) return T{};
        T t = data.back();
        data.pop_back();
        return t;
    }
    // Pushes t unless it is none or already pooled.
    virtual void Recycle(T t) {
        if (!t || Contains(t)) return;
        data.push_back(t);
    }
    void Clear() override { data.clear(); }
    std::int32_t HasCount() override { return static_cast<std::int32_t>(data.size()); }

    std::vector<T> data;  // the stack; its back is the top

protected:
    bool Contains(const T& t) const { return std::find(data.begin(), data.end(), t) != data.end(); }
};

}  // namespace Corvane
