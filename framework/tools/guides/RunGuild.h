#pragma once
// One running guide step: where it points and the step's settings.

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "framework/core/base/GuideItem.h"

namespace Corvane {

struct RunGuild {
    std::string panelName;
    std::string clipName;
    std::int32_t majorStep = 0;
    std::int32_t index = 0;
    engine::Handle<engine::Transform> target;
    GuideItem def;
};

}  // namespace Corvane
