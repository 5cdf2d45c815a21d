#pragma once
// One badge message: the tree node it belongs to and the text naming it.

#include <string>

#include "framework/tools/badges/ESysRedType.h"

namespace Corvane {

struct SysMsg {
    ESysRedType mType = ESysRedType::None;  // the node it belongs to
    std::string guid;                       // identifies the message
};

}  // namespace Corvane
