#pragma once
// The badge types of the menu tree. None is no node: the parent of the roots
// and the default type.

namespace Corvane {

enum class ESysRedType {
    None = 1,
    BagLv1 = 2,       // root
    BagForgeLv2 = 3,  // child of BagLv1
    BagForgeLv3 = 4,  // child of BagForgeLv2
    BagStarLv2 = 5,   // child of BagLv1
    BagStarLv3 = 6,   // child of BagStarLv2
};

// The value's name ("BagLv1"), or "?" for a value outside the list.
const char* ToString(ESysRedType type);

}  // namespace Corvane
