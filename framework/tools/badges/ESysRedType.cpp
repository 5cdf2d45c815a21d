/*
 * Turns a badge type into the name used in log and exception texts.
 */
#include "framework/tools/badges/ESysRedType.h"

namespace Corvane {

const char* ToString(ESysRedType type) {
    switch (type) {
        case ESysRedType::None:
            return "None";
        case ESysRedType::BagLv1:
            return "BagLv1";
        case ESysRedType::BagForgeLv2:
            return "BagForgeLv2";
        case ESysRedType::BagForgeLv3:
            return "BagForgeLv3";
        case ESysRedType::BagStarLv2:
            return "BagStarLv2";
        case ESysRedType::BagStarLv3:
            return "BagStarLv3";
    }
    // Reached by integers cast to the enum that match no enumerator, such as 0 or 7.
    return "?";
}

}  // namespace Corvane
