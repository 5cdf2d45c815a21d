#pragma once
// One template for TemplateBinder to copy, and the parent of the copy.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class FieldVisitor;
}

namespace Corvane {

struct BindingInfo {
    engine::Handle<engine::GameObject> Template;
    engine::Handle<engine::Transform> Parent;  // none: the binder's own object

    void Fields(engine::FieldVisitor& v);
};

}  // namespace Corvane
