#pragma once
// The steps of a found path, first in first out.

#include <queue>

#include "framework/tools/paths/PathAction.h"

namespace Corvane {

struct PathActionQueue {
    EPathAction action = EPathAction::None;  // None on a queue for an unplaceable start or target
    std::queue<PathAction> pathQueue;
};

}  // namespace Corvane
