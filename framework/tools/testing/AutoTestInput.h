#pragma once
// One control of a screen marked for random tests in the editor.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Corvane {

class AutoTestInput : public engine::Component {
    ENGINE_COMPONENT(AutoTestInput)
public:
    void Fields(engine::FieldVisitor& v) override;

    std::int32_t id = 0;
    std::string name;
};

}  // namespace Corvane
