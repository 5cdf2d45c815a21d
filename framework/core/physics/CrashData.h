#pragma once
// The two parties of a collision and their kinds.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/physics/ECrashType.h"

namespace Corvane {

struct CrashData {
    std::vector<ECrashType> CrashTypeAry;
    std::vector<engine::Handle<engine::GameObject>> GoAry;
};

}  // namespace Corvane
