#pragma once
// The running tutorial guide; one process-wide instance reached through I().

#include <cstdint>
#include <memory>

#include "framework/core/base/GuideItemGroup.h"
#include "framework/core/base/Singleton.h"

namespace Corvane {

class GuideMa : public Singleton<GuideMa> {
public:
    // That step of curGroup; std::out_of_range outside the group (or with
    // no group).
    GuideItem& GetCur(std::int32_t index);
    // Called when the steps of curGroup are used up; records nothing.
    void RequestRecordGuideStep(std::int32_t /*majorStep*/) {}

    std::shared_ptr<GuideItemGroup> curGroup;
    std::shared_ptr<GuideItem> curGuide;
    std::int32_t majorStep = 0;
    std::int32_t smallStep = 0;

private:
    friend class Singleton<GuideMa>;
    GuideMa() = default;
};

}  // namespace Corvane
