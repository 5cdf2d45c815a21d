#include "framework/tools/testing/AutoTestGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(AutoTestGroup);

void AutoTestGroup::Fields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("randomTestList", randomTestList);
    v.Field("orderToTest", orderToTest);
}

}  // namespace Corvane
