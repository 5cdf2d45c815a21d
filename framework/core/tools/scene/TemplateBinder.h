#pragma once
// Copies a list of templates when it is created: each copy is activated and
// placed at its parent's origin with unit scale (the template's rotation
// kept), under the given parent or under the binder's own object.

#include <vector>

#include "engine/core/Component.h"
#include "framework/core/tools/scene/BindingInfo.h"

namespace Corvane {

class TemplateBinder : public engine::Component {
    ENGINE_COMPONENT(TemplateBinder)
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    std::vector<BindingInfo> BindingInfoList;
};

}  // namespace Corvane
