/*
 * Gives range-checked access to the steps of the current guide group.
 */
#include "framework/core/base/GuideMa.h"

#include <stdexcept>
#include <string>

namespace Corvane {

GuideItem& GuideMa::GetCur(std::int32_t index) {
    if (!curGroup || index < 0 || index >= curGroup->Count())
        throw std::out_of_range("guide step " + std::to_string(index) + " is outside the group");
    // The reference points into stepList, so changing that vector can leave it dangling.
    return curGroup->stepList[static_cast<std::size_t>(index)];
}

}  // namespace Corvane
