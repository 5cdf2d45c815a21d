/*
 * Describes a tutorial step as plain data whose numbers start at zero and whose strings start
 * empty. Fields shows each member to a visitor under a name, and the record macro after the struct
 * makes the type known by its own name, so general code can handle a step without knowing its
 * members.
 */
#pragma once
// One step of a tutorial guide.

#include <cstdint>
#include <string>

#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane {

struct GuideItem {
    std::int32_t id = 0;
    std::int32_t pressType = 0;
    float size = 0;
    float findControlInterval = 0;  // seconds before the step's control is looked for
    float delayTime = 0;
    std::string des;
    std::string detail;
    std::string textDir;
    std::string detailPos;
    std::int32_t triggerType = 0;
    std::int32_t triggerValue = 0;
    std::int32_t majorStep = 0;
    std::int32_t smallStep = 0;
    std::string uiAddress;
    std::string uiArgs;
    std::string remainUI;
    std::string hideUI;
    std::string specialUI;
    std::string offsetControl;
    std::int32_t eventId = 0;  // non-zero: the step waits for the next scene load

    // A member added to the struct must be listed here too, or visitors will not see it. The
    // quoted names are what a visitor gets, so renaming one affects whatever matches on it.
    void Fields(engine::FieldVisitor& f) {
        f.Field("id", id);
        f.Field("pressType", pressType);
        f.Field("size", size);
        f.Field("findControlInterval", findControlInterval);
        f.Field("delayTime", delayTime);
        f.Field("des", des);
        f.Field("detail", detail);
        f.Field("textDir", textDir);
        f.Field("detailPos", detailPos);
        f.Field("triggerType", triggerType);
        f.Field("triggerValue", triggerValue);
        f.Field("majorStep", majorStep);
        f.Field("smallStep", smallStep);
        f.Field("uiAddress", uiAddress);
        f.Field("uiArgs", uiArgs);
        f.Field("remainUI", remainUI);
        f.Field("hideUI", hideUI);
        f.Field("specialUI", specialUI);
        f.Field("offsetControl", offsetControl);
        f.Field("eventId", eventId);
    }
};
CORVANE_RECORD(GuideItem)

}  // namespace Corvane
