#include "framework/tools/testing/AutoTestInput.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(AutoTestInput);

void AutoTestInput::Fields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("name", name);
}

}  // namespace Corvane
