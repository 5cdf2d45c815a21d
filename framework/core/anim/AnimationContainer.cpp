/*
 * Maps animation ids to clip names and back through one constant table. Ids outside the table give
 * Invalid, and names outside it give EAnimEnum::invalid with an error line.
 */
#include "framework/core/anim/AnimationContainer.h"

#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {

const std::map<EAnimEnum, std::string> AnimationContainer::_mapHeroAnimation = {
    {EAnimEnum::stand1, "stand01"}, {EAnimEnum::run1, "run01"},   {EAnimEnum::walk1, "walk01"},
    {EAnimEnum::rest1, "rest01"},   {EAnimEnum::rest2, "rest02"},
};

std::string EAnimEnumName(EAnimEnum id) {
    switch (id) {
        case EAnimEnum::invalid:
            return "invalid";
        case EAnimEnum::stand1:
            return "stand1";
        case EAnimEnum::run1:
            return "run1";
        case EAnimEnum::walk1:
            return "walk1";
        case EAnimEnum::rest1:
            return "rest1";
        case EAnimEnum::rest2:
            return "rest2";
        case EAnimEnum::maxCount:
            return "maxCount";
    }
    // Reached by values that are no enumerator, so an id cast from 42 gives "42".
    return std::to_string(static_cast<std::int32_t>(id));
}

// The reference is to the shared _animaName, which the next call overwrites; a caller that needs
// the name for longer must copy it.
const std::string& AnimationContainer::GetAnimName(EAnimEnum animEnum) {
    const auto it = _mapHeroAnimation.find(animEnum);
    _animaName = it == _mapHeroAnimation.end() ? Invalid : it->second;
    return _animaName;
}

EAnimEnum AnimationContainer::GetAnimEnum(const std::string& strName) {
    for (const auto& [id, name] : _mapHeroAnimation)
        if (name == strName) return id;
    QvDebug::LogError("can't get animation for name\xEF\xBC\x9A " + strName);
    return EAnimEnum::invalid;
}

}  // namespace Corvane
