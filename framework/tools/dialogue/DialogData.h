#pragma once
// One dialogue node: its id and its options (option 0 is the default).

#include <cstdint>
#include <vector>

#include "framework/tools/dialogue/DialogMeta.h"

namespace Corvane {

struct DialogData {
    std::int32_t Id = 0;
    std::vector<DialogMeta> DialogList;
};

}  // namespace Corvane
