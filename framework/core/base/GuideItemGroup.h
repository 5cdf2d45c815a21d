/*
 * Holds a guide's steps in a public vector that GuideMa indexes, with a signed count for its range
 * check.
 */
#pragma once
// The steps of one guide.

#include <cstdint>
#include <vector>

#include "framework/core/base/GuideItem.h"

namespace Corvane {

class GuideItemGroup {
public:
    explicit GuideItemGroup(std::vector<GuideItem> steps) : stepList(std::move(steps)) {}
    std::int32_t Count() const { return static_cast<std::int32_t>(stepList.size()); }

    std::vector<GuideItem> stepList;
};

}  // namespace Corvane
