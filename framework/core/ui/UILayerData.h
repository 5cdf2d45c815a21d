#pragma once
// One layer of the layered UI manager: its canvas sorting order and the
// rectangle of its object under the UI root.

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

struct UILayerData {
    std::int32_t sortingOrder = 0;
    std::string rtName;
    engine::Handle<engine::RectTransform> rt;
};

}  // namespace Corvane
