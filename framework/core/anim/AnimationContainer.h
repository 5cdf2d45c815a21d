#pragma once
// Clip names of the framework's animation ids.

#include <map>
#include <string>

#include "framework/core/anim/EAnimEnum.h"

namespace Corvane {

class AnimationContainer {
public:
    static inline const std::string Invalid;

    // The clip name of the id; Invalid when it has none.
    static const std::string& GetAnimName(EAnimEnum animEnum);
    // The first id (in id order) whose clip name is exactly `strName`;
    // invalid, with an error line, when none is.
    static EAnimEnum GetAnimEnum(const std::string& strName);

    static const std::map<EAnimEnum, std::string> _mapHeroAnimation;
    static inline std::string _animaName;  // the last lookup's result
};

}  // namespace Corvane
