#pragma once
// A group of marked controls of a screen, authored in the editor: the
// controls tested at random and the names of those tested in order.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/tools/testing/AutoTestInput.h"

namespace Corvane {

class AutoTestGroup : public engine::Component {
    ENGINE_COMPONENT(AutoTestGroup)
public:
    void Fields(engine::FieldVisitor& v) override;

    std::int32_t id = 0;
    std::vector<engine::Handle<AutoTestInput>> randomTestList;
    std::vector<std::string> orderToTest;
};

}  // namespace Corvane
