#pragma once
// A component manager that never reports itself initialised.

#include "engine/core/Component.h"
#include "framework/core/base/IMa.h"

namespace Corvane {

class USystemMono : public engine::Component, public IMa {
    ENGINE_COMPONENT(USystemMono)
public:
    bool IsInit() const override { return false; }
    void Release() override {}
    void Init() override {}
};

}  // namespace Corvane
