#pragma once
// Base of the framework's plain data records.

#include "framework/core/base/UComponent.h"

namespace Corvane {

class BaseDataPOD : public ECS::UComponent {
public:
    // This record as a T, or null.
    template <class T>
    T* To() {
        return dynamic_cast<T*>(this);
    }
};

}  // namespace Corvane
