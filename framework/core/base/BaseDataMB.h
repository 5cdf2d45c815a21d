#pragma once
// A component that carries one data record, set by its owner.

#include <memory>

#include "engine/core/Component.h"
#include "framework/core/base/BaseDataPOD.h"

namespace Corvane {

class BaseDataMB : public engine::Component {
    ENGINE_COMPONENT(BaseDataMB)
public:
    std::shared_ptr<BaseDataPOD> data;

    // `data` as a T, or null.
    template <class T>
    std::shared_ptr<T> GetData() const {
        return std::dynamic_pointer_cast<T>(data);
    }
};

}  // namespace Corvane
