#pragma once
// A test template: recorded screen positions of one screen, bound to the
// controls under them by AutoTestUI::RunTemplateTest. The groups are kept
// for later use; nothing reads them yet.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace Corvane {

struct AutoTestInputJson {
    std::int32_t id = 0;
    engine::Vector3 position{0.0f};             // a screen position (pixels, y up)
    engine::Handle<engine::Component> control;  // the control found under position
};

struct OrderToTestJson {
    std::int32_t weight = 0;
    std::vector<std::int32_t> ids;
};

struct AutoTestGroupJson {
    std::int32_t id = 0;
    std::vector<std::int32_t> ids;
    std::vector<OrderToTestJson> orderToTestList;
    engine::Vector3 position{0.0f};
    std::map<std::int32_t, engine::Handle<engine::Component>> controlDic;
};

struct UITestGroupJson {
    std::int32_t UIId = 0;
    std::string UIName;
    std::vector<AutoTestGroupJson> groupList;
    std::vector<AutoTestInputJson> inputList;
};

}  // namespace Corvane
