#pragma once
// One step of a found path for a character controller: walk to a point or
// jump at a point.

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"

namespace Corvane {

class NavGraph;

enum class EPathAction : std::int32_t { None = 0, Jump = 1, Move = 2 };

struct PathAction {
    int jumpId = 0;                  // the jump this step uses (0 for the final step)
    engine::Vector3 position{0.0f};  // where the step goes
    EPathAction action = EPathAction::None;
    std::shared_ptr<NavGraph> curNavGraph;     // the platform the step starts on
    std::shared_ptr<NavGraph> targetNavGraph;  // left empty by the finder
    float distance = 0.0f;                     // from the search's start to the jump's take-off
};

}  // namespace Corvane
